#include "engine/audio/sound_device.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace hm {
namespace {

/// What the process writes to its standard error while `action` runs.
template <class Action>
std::string ErrorOutputOf(Action action) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::string text;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

// A machine without sound is common (a server, a container, a laptop with its card off); the log says so, and the
// player's terminal stays clean.
TEST(SoundDevice, OpensOrGivesUpWithoutWritingToTheTerminal) {
    Mixer mixer;
    const std::string written = ErrorOutputOf([&] { const auto device = SoundDevice::Open(mixer); });
    EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace hm
