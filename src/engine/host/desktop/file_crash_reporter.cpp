/*
 * Appends crashes, uncaught exceptions and logged exceptions to one text file per run. Start
 * prepares the path and heading and then installs the handlers, which find their reporter through
 * the global pointer. An uncaught exception leaves two entries: OnTerminate writes its message and
 * aborts, and the abort signal brings OnSignal to add the backtrace. The destructor puts the
 * earlier handlers back.
 */
#include "engine/host/desktop/file_crash_reporter.h"

#include <atomic>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/logbook.h"
#include "engine/format/date_time.h"
#include "engine/host/device.h"

namespace hm {
namespace {

// The first 10 logged exceptions of a reporter are written and the rest dropped; crashes and
// uncaught exceptions do not count.
constexpr int maxExceptionReports = 10;
constexpr std::size_t handlerStackBytes = 256 * 1024;

/// Signal handlers belong to the process, and take no argument through which to find their reporter.
std::atomic<const FileCrashReporter*> installed = nullptr;

}  // namespace

FileCrashReporter::~FileCrashReporter() {
    // A reporter that was never installed has saved no handlers, so it has nothing to restore.
    if (installed != this) return;
    std::set_terminate(previousTerminate_);
    for (const auto& [signal, action] : previousActions_) sigaction(signal, &action, nullptr);
    sigaltstack(&previousStack_, nullptr);
    // Cleared last, because until the old handlers are back OnSignal and OnTerminate still
    // dereference it.
    installed = nullptr;
}

void FileCrashReporter::Start(const Options& options) {
    if (installed) return;

    const auto folder = App().Env().dataFolder / "crashes";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Log::Warning("[CrashReporter] Cannot make {}: {}", folder.string(), error.message());

    std::string started = DateTime::Now().ToIsoString();
    const Device& device = Global<Device>();
    // Composed now, since formatting allocates memory, which a signal handler must not do.
    heading_ = fmt::format("Harrowmede {} on {}\nApp id: {}\nRunning since: {}\n", device.appVersion, device.model,
                           options.appId, started);
    // Comes after the heading, which keeps its colons; in the file name 12:30:05 becomes 123005.
    std::erase(started, ':');
    file_ = folder / (started + ".txt");

    InstallHandlers();
    if (options.reportExceptions) {
        App().Logs().onLine.Connect(this, [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Exception) ReportException(text);
        });
    }
    if (options.debugMode) Log::Info("[CrashReporter] Reports go to {}", file_);
}

void FileCrashReporter::InstallHandlers() {
    // The first backtrace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    handlerStack_.resize(handlerStackBytes);
    const stack_t stack{.ss_sp = handlerStack_.data(), .ss_flags = 0, .ss_size = handlerStack_.size()};
    sigaltstack(&stack, &previousStack_);

    // Set before the first sigaction: a signal may arrive right after it, and the handler
    // dereferences this pointer.
    installed = this;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(signal, &action, &previousActions_[signal]);
    }
    previousTerminate_ = std::set_terminate(OnTerminate);
}

void FileCrashReporter::OnSignal(int signal) {
    const FileCrashReporter& reporter = *installed;
    // Without this the raise below would come back to this handler instead of the previous action.
    sigaction(signal, &reporter.previousActions_.at(signal), nullptr);
    reporter.WriteReport("Crash: ", sigdescr_np(signal), /*withBacktrace=*/true);
    // The signal is blocked while its handler runs, so this one stays pending and takes effect on
    // return.
    std::raise(signal);
}

void FileCrashReporter::OnTerminate() {
    const FileCrashReporter& reporter = *installed;
    try {
        // Without a current exception, as after a direct call of std::terminate, only the abort's
        // own report is written.
        if (const auto current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& error) {
        reporter.WriteReport("Uncaught exception: ", error.what(), /*withBacktrace=*/false);
    } catch (...) {
        reporter.WriteReport("Uncaught exception", "", /*withBacktrace=*/false);
    }
    std::abort();  // Its signal adds the backtrace.
}

void FileCrashReporter::ReportException(std::string_view text) {
    // The stack has been unwound by now, so a backtrace would only show who caught it.
    if (++exceptionsReported_ <= maxExceptionReports) WriteReport("Exception: ", text, /*withBacktrace=*/false);
}

void FileCrashReporter::WriteReport(std::string_view cause, std::string_view detail, bool withBacktrace) const {
    const int file = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    const auto put = [file](std::string_view text) { return write(file, text.data(), text.size()); };

    // The file is made by the first report, so a run without one leaves none. Only an empty file
    // gets the heading.
    if (lseek(file, 0, SEEK_END) == 0) put(heading_);
    for (const std::string_view text : std::initializer_list<std::string_view>{"\n", cause, detail, "\n"}) put(text);
    if (withBacktrace) {
        put("Backtrace (c++filt spells out the names):\n");
        std::array<void*, 64> frames;
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    }
    close(file);
}

}  // namespace hm
