#pragma once

#include <csignal>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/host/crash_reporter.h"

namespace hm {

/// Writes a report with a backtrace to the "crashes" folder of the data folder, and then lets the crash take its
/// course. The reports of one run share a file.
class FileCrashReporter final : public CrashReporter, public Tracked {
public:
    ~FileCrashReporter() override;

    void Start(const Options& options) override;

private:
    static void OnSignal(int signal);
    [[noreturn]] static void OnTerminate();

    void InstallHandlers();
    void ReportException(std::string_view text);
    /// Safe inside a signal handler.
    void WriteReport(std::string_view cause, std::string_view detail, bool withBacktrace) const;

    std::string file_;
    std::string heading_;
    int exceptionsReported_ = 0;

    /// The handler runs here, so that a stack overflow is reported too.
    std::vector<char> handlerStack_;
    stack_t previousStack_{};
    std::map<int, struct sigaction> previousActions_;
    std::terminate_handler previousTerminate_ = nullptr;
};

}  // namespace hm
