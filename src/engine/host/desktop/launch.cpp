/*
 * Spawns a program with its standard streams on /dev/null and waits for it on a detached thread,
 * so the caller goes on at once.
 */
#include "engine/host/desktop/launch.h"

#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace hm {

void Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These point into the strings of command, which must hold at least one word and stay
    // unchanged until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    // A browser may outlive the game, and must not keep the lock on the data folder.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        Log::Warning("[Host] Cannot start {}: {}", command.front(), std::strerror(error));
        return;
    }
    // Collects the exit status, as a finished child would otherwise stay a zombie while the game
    // runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace hm
