/*
 * Turns the words of a score line into music. `ParsePhrase` has `ParseBar` split each bar into
 * symbols, then gives them ticks and merges ties; `ParseProgression` has `ParseChord` read one or
 * two numerals a bar. Anything malformed throws a `SourceError` that carries the line.
 */
#include "music/notation.h"

#include <algorithm>

#include <fmt/format.h>

namespace hm::builder {
namespace {

// Without this limit 24 and 48 steps would pass too, since both divide a bar's 48 ticks.
constexpr int mostStepsInBar = 16;

// Leaves `tick` and `ticks` at 0 for `ParsePhrase` to fill in, since a step's length depends on
// how many share the bar.
std::vector<Step> ParseBar(const Line& line, const std::string& bar, std::string_view symbols) {
    static const std::map<char, int> marks = {{'\'', 12}, {',', -12}, {'#', 1}, {'b', -1}};
    std::vector<Step> steps;
    for (char c : bar) {
        if (c == '.' || c == '-' || symbols.find(c) != std::string_view::npos) {
            steps.push_back({.symbol = c});
        } else if (marks.contains(c) && !steps.empty() && symbols.find(steps.back().symbol) != std::string_view::npos) {
            // Marks add up on the symbol before them: 5#' is shifted by 1 + 12 = 13 semitones.
            // Rests and ties take none.
            steps.back().shift += marks.at(c);
        } else {
            throw SourceError(line, fmt::format("'{}' is out of place in the bar {}", c, bar));
        }
    }
    if (steps.empty() || steps.size() > mostStepsInBar || ticksPerBar % steps.size() != 0) {
        throw SourceError(line,
                          fmt::format("the bar {} has {} steps, not 1, 2, 3, 4, 6, 8, 12 or 16", bar, steps.size()));
    }
    return steps;
}

// With the major scale, bVII7 drops the flat, splits into VII and 7, and gives the root 11 - 1 =
// 10 with the tones 0, 4, 7 and 10. A capital numeral means a major third.
Chord ParseChord(const Line& line, std::string text, const Scale& scale) {
    static const std::map<std::string, int> degrees = {{"i", 0}, {"ii", 1}, {"iii", 2}, {"iv", 3},
                                                       {"v", 4}, {"vi", 5}, {"vii", 6}};
    const int flat = text.starts_with('b') ? 1 : 0;
    text.erase(0, flat);
    std::string numeral = text.substr(0, text.find_first_not_of("IViv"));
    const std::string suffix = text.substr(numeral.size());
    const int third = numeral.starts_with('I') || numeral.starts_with('V') ? 4 : 3;
    std::ranges::transform(numeral, numeral.begin(), [](unsigned char c) { return std::tolower(c); });

    // Every kind needs at least three tones, because the performance reads the second and third by
    // index.
    const std::map<std::string, std::vector<int>> kinds = {
        {"", {0, third, 7}},         {"7", {0, third, 7, 10}}, {"M7", {0, third, 7, 11}},
        {"add9", {0, third, 7, 14}}, {"sus", {0, 5, 7}},       {"dim", {0, 3, 6}},
    };
    return {scale[line.Find(degrees, numeral, "chord")] - flat, line.Find(kinds, suffix, "kind of chord")};
}

}  // namespace

// The bar 1-.5 has steps of 12 ticks: 1 sounds from 0 for 24 ticks, and 5 starts at 36. `sounding`
// outlives the bar, so a tie may cross a bar line.
Phrase ParsePhrase(const Line& line, std::span<const std::string> bars, std::string_view symbols) {
    if (bars.empty()) throw SourceError(line, "the phrase has no bars");
    Phrase phrase;
    bool sounding = false;
    for (const std::string& bar : bars) {
        const std::vector<Step> steps = ParseBar(line, bar, symbols);
        const int ticks = ticksPerBar / static_cast<int>(steps.size());
        for (const Step& step : steps) {
            if (step.symbol == '-') {
                // This also guards `steps.back()` below when nothing has been struck yet.
                if (!sounding) throw SourceError(line, fmt::format("the bar {} ties a note that was not struck", bar));
                phrase.steps.back().ticks += ticks;
            } else {
                sounding = step.symbol != '.';
                if (sounding) phrase.steps.push_back({phrase.ticks, ticks, step.symbol, step.shift});
            }
            phrase.ticks += ticks;
        }
    }
    return phrase;
}

Progression ParseProgression(const Line& line, std::span<const std::string> bars, const Scale& scale) {
    if (bars.empty()) throw SourceError(line, "the progression has no bars");
    Progression progression;
    for (const std::string& bar : bars) {
        const std::vector<std::string> halves = Split(bar, ',');
        if (halves.size() > 2) throw SourceError(line, fmt::format("the bar {} has more than two chords", bar));
        // A bar with one chord stores it twice, as front and back are then the same word. The
        // entries thus stay half a bar each, which is how chords are looked up by tick.
        progression.push_back(ParseChord(line, halves.front(), scale));
        progression.push_back(ParseChord(line, halves.back(), scale));
    }
    return progression;
}

}  // namespace hm::builder
