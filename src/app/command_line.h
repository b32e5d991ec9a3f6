#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace hm {

/// The program was called in a way that it does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options of a program, and the help text that follows from them.
class CommandLine {
public:
    /// Returns whether the value is acceptable.
    using Reader = std::function<bool(const std::string& value)>;

    /// `operand` names the one argument that is not an option; empty when the program takes none.
    CommandLine(std::string program, std::string summary, std::string operand = {});

    /// An option without a `valueName` is a switch.
    void Add(std::string name, std::string valueName, std::string help, Reader read);

    /// Reads the arguments and then calls `run` with the operand, unless they ask for the help or the version. Any
    /// failure becomes one line on the standard error stream. Returns the program's exit status.
    int Main(int argc, char** argv, const std::function<void(const std::string& operand)>& run) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Reader read;
    };

    /// Returns the operand, or nothing when the arguments have been answered already.
    std::optional<std::string> Read(std::span<char*> arguments) const;
    void PrintHelp() const;

    std::string program_;
    std::string summary_;
    std::string operand_;
    std::vector<Option> options_;
};

/// The options that the game and the script driver share.
struct GameOptions {
    GameOptions();

    /// The options must outlive the reading of the command line.
    void AddTo(CommandLine& commandLine);

    std::filesystem::path dataFolder;
    std::filesystem::path musicFolder;
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> size;
    std::string scene = "Splash";
    bool verbose = false;
};

}  // namespace hm
