/*
 * Turns the command line into options for the game and for the driver, builds a player from both
 * and runs the script against it. The options hold their defaults until the command line's
 * handlers change them, so they are read only in the callback that receives the script's name.
 * JSON goes to standard output, and failures leave `Drive` as exceptions.
 */
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "engine/format/date_time.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {
namespace {

/// The driver's own options. Their defaults are fixed, so that a script plays the same on every machine.
struct DriverOptions {
    void AddTo(CommandLine& commandLine);

    std::optional<int> framesPerSecond;
    std::optional<int> seed = 1;
    // Ten o'clock in local time, so the game sees the same hour in each time zone although the
    // instant differs.
    std::optional<std::chrono::system_clock::time_point> date = DateTime(2026, 6, 15, 10).ToInstant();
    Device device;
};

/// In local time, unless it ends in Z.
std::optional<std::chrono::system_clock::time_point> ParseInstant(std::string text) {
    const bool utc = text.ends_with('Z');
    if (utc) text.pop_back();
    const auto date = DateTime::Parse(Replace(text, "T", " "));
    // Both end years are allowed. Where the system clock counts nanoseconds in 64 bits it ends in
    // 2262, so 2200 still fits.
    if (!date || date->Year() < 1970 || date->Year() > 2200) return std::nullopt;
    if (!utc) return date->ToInstant();
    // Counted from the epoch without a time zone: 1970-01-02T00:00:00Z gives 86,400,000
    // milliseconds.
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds((*date - DateTime(1970, 1, 1)).milliseconds));
}

void DriverOptions::AddTo(CommandLine& commandLine) {
    // An empty optional compares less than any number, so `abc` is refused just as `0` is; the
    // rate later serves as a divisor. The handlers keep `this`, so the options must stay in place
    // while the command line is in use.
    commandLine.Add("--fps", "N", "frames to a second of the virtual clock",
                    [this](const std::string& value) { return (framesPerSecond = ParseInt(value)) > 0; });
    commandLine.Add("--seed", "N", "the seed of the game's and the monkey's random numbers",
                    [this](const std::string& value) { return (seed = ParseInt(value)).has_value(); });
    commandLine.Add("--date", "ISO-TIME", "when the virtual clock starts, such as 2026-06-15T10:00:00",
                    [this](const std::string& value) { return (date = ParseInstant(value)).has_value(); });
    commandLine.Add("--locale", "TAG", "the device's locale, such as en-US",
                    [this](const std::string& value) { return !(device.locale = value).empty(); });
}

void Drive(const GameOptions& gameOptions, const DriverOptions& options, const std::string& scriptName) {
    const bool fromInput = scriptName == "-";
    std::ifstream file;
    // Some platforms open a directory as if it were a file, so it is left unopened and the next
    // check reports it.
    if (!fromInput && !std::filesystem::is_directory(scriptName)) file.open(scriptName);
    if (!fromInput && !file.is_open()) throw std::runtime_error("cannot read the script " + scriptName);

    GameSetup setup = GameSetup::From(gameOptions);
    setup.device = options.device;
    setup.environment.seed = *options.seed;
    Player player(std::move(setup), {*options.date, options.framesPerSecond});
    Driver(player, std::cout).Run(fromInput ? std::cin : file, fromInput ? "input" : scriptName);
    // Destroying the player would end the game too, but only `Quit` reports what a callback threw
    // during the teardown.
    player.Quit();
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    using namespace hm;

    CommandLine commandLine("harrowmede-drive", "Plays the game from a script, or from standard input for -.",
                            "SCRIPT");
    GameOptions gameOptions;
    gameOptions.AddTo(commandLine);
    DriverOptions options;
    options.AddTo(commandLine);
    return commandLine.Main(argc, argv, [&](const std::string& script) { Drive(gameOptions, options, script); });
}
