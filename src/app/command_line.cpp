/*
 * Parses a program's arguments against a table of options and turns failures into exit statuses.
 * Main() calls Read(), which hands each option's value to the reader registered with Add() and
 * returns the operand for `run`. Readers write straight into their targets, so options take effect
 * in the order given, even if a later argument fails. GameOptions fills in defaults first and then
 * registers readers that overwrite them.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/host/desktop/desktop_device.h"

namespace hm {
namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

// Takes "540x960" as 540 by 960. Text that is not a number becomes 0, which is below the shortest
// side and so refused like any other size out of range; 16 and 8192 themselves are allowed.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    constexpr int shortestSide = 16;
    constexpr int longestSide = 8192;

    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    return size == glm::clamp(size, shortestSide, longestSide) ? std::optional(size) : std::nullopt;
}

// Makes a reader that assigns the value and refuses an empty one. The target is held by reference
// and is overwritten even when the value is refused.
template <class Text>
CommandLine::Reader Into(Text& target) {
    return [&target](const std::string& value) { return !(target = value).empty(); };
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary, std::string operand)
    : program_(std::move(program)), summary_(std::move(summary)), operand_(std::move(operand)) {}

void CommandLine::Add(std::string name, std::string valueName, std::string help, Reader read) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

int CommandLine::Main(int argc, char** argv, const std::function<void(const std::string&)>& run) const {
    try {
        // Skips the program's name, so `argc` must be at least 1. A program without an operand
        // gets an empty string here, which still counts as a result and lets `run` go ahead.
        if (const auto operand = Read(std::span(argv, argc).subspan(1))) run(*operand);
        return 0;
    } catch (const UsageError& error) {
        // Has to come before the handler for std::exception, from which UsageError descends;
        // otherwise wrong usage would end with status 1 instead of 2.
        fmt::print(stderr, "{}: {}; see --help\n", program_, error.what());
        return usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program_, error.what());
        return failureStatus;
    }
}

std::optional<std::string> CommandLine::Read(std::span<char*> arguments) const {
    std::string operand;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        // Ends the reading at once: earlier options have been applied by then, and later arguments
        // are not checked.
        if (argument == "--help") {
            PrintHelp();
            return std::nullopt;
        }
        if (argument == "--version") {
            fmt::print("{} {}\n", program_, Device{}.appVersion);
            return std::nullopt;
        }

        if (const auto option = std::ranges::find(options_, argument, &Option::name); option != options_.end()) {
            const bool takesValue = !option->valueName.empty();
            if (takesValue && next == arguments.end()) throw UsageError(argument + " needs " + option->valueName);
            // The next argument is taken as the value whatever it looks like, so "--data --help"
            // names a folder called "--help". A switch gets an empty value.
            const std::string value = takesValue ? *next++ : "";
            if (!option->read(value)) throw UsageError(fmt::format("{} cannot be '{}'", argument, value));
        } else if (argument.starts_with('-') && argument != "-") {
            throw UsageError("unknown option " + argument);
        } else if (operand_.empty() || !operand.empty()) {
            throw UsageError("unexpected argument " + argument);
        } else {
            operand = argument;
        }
    }
    if (!operand_.empty() && operand.empty()) throw UsageError(operand_ + " is missing");
    return operand;
}

void CommandLine::PrintHelp() const {
    const auto printOption = [](const std::string& form, const std::string& help) {
        // Pads the form to 18 characters so that the help texts line up; a longer form pushes its
        // text to the right.
        fmt::print("  {:<18}{}\n", form, help);
    };
    fmt::print("Usage: {} [OPTION]... {}\n{}\n\n", program_, operand_, summary_);
    for (const Option& option : options_) printOption(option.name + ' ' + option.valueName, option.help);
    printOption("--help", "show this text");
    printOption("--version", "show the version");
}

GameOptions::GameOptions() : musicFolder(UserMusicFolder()) {
    // Stays empty if the system names no folder. The subfolder belongs to the default alone; a
    // folder given with --data is used as it is.
    if (const auto folder = UserDataFolder(); !folder.empty()) dataFolder = folder / "harrowmede";
}

void GameOptions::AddTo(CommandLine& commandLine) {
    commandLine.Add("--data", "DIR", "keep progress, settings and the log there", Into(dataFolder));
    commandLine.Add("--music", "DIR", "look for your own songs there", Into(musicFolder));
    commandLine.Add("--settings", "FILE", "read the services' addresses and ids from this JSON file",
                    Into(settingsFile));
    // A size that cannot be read also clears `size`, and the reader then reports failure.
    commandLine.Add("--size", "WxH", "the size of the picture, such as 540x960",
                    [this](const std::string& value) { return (size = ParseSize(value)).has_value(); });
    commandLine.Add("--scene", "NAME", "start with this scene", Into(scene));
    // The assignment in the reader yields true, which accepts the switch.
    commandLine.Add("--verbose", "", "copy the log to the terminal",
                    [this](const std::string&) { return verbose = true; });
}

}  // namespace hm
