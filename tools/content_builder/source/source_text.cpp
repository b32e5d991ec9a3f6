/*
 * Reads source files and cuts them into lines that remember their place, so that a mistake found
 * later can still be reported by file and line. Text is split at tabs into cells, or further at
 * blanks into words. The accessors of a line check what they return and throw a SourceError that
 * carries the line's own place.
 */
#include "source/source_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace hm::builder {

SourceError::SourceError(const Place& place, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, reason)) {}

const std::string& Line::Word(size_t index) const {
    if (index >= words.size()) throw SourceError(*this, "the line ends too early");
    return words[index];
}

// Needs at least two words. Runs of blanks in the source come back as one, since the words were
// already cut.
std::string Line::Rest() const {
    std::string rest = Word(1);
    for (size_t i = 2; i < words.size(); ++i) rest += " " + words[i];
    return rest;
}

double Line::Number(std::string_view text, double least, double most) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails. The range test is written in the negative so
    // that NaN, for which every comparison is false, is refused too.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= least && value <= most)) {
        throw SourceError(*this, fmt::format("'{}' is not a number from {} to {}", text, least, most));
    }
    return value;
}

// A double holds every int exactly, and the range test comes before the cast, so the value fits.
// "4.0" and "1e3" pass as 4 and 1000.
int Line::Integer(std::string_view text, int least, int most) const {
    const double value = Number(text, least, most);
    if (value != std::floor(value)) throw SourceError(*this, fmt::format("'{}' is not a whole number", text));
    return static_cast<int>(value);
}

// "a=" passes with an empty value, while "a=b=c" has three sides and is refused.
std::pair<std::string, std::string> Line::Setting(std::string_view word) const {
    const auto sides = Split(word, '=');
    if (sides.size() != 2) throw SourceError(*this, fmt::format("'{}' is not of the form name=value", word));
    return {sides[0], sides[1]};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    // read() fails when fewer bytes arrive than file_size() announced, so a partly read file is
    // not returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

Source ReadSource(const std::filesystem::path& path) {
    return {path.string(), ReadFile(path)};
}

std::vector<Source> ReadSources(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<Source> sources;
    if (!std::filesystem::exists(folder)) return sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // `extension` includes its dot.
        if (entry.path().extension() == extension) sources.push_back(ReadSource(entry.path()));
    }
    // The directory's own order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that even empty text yields one, so a result is never empty.
    // "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<Line> CellLines(const Source& source) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& text : Split(source.text, '\n')) {
        // Skipped lines count as well, so the number matches what an editor shows.
        ++number;
        // Files with Windows line ends would otherwise keep a carriage return in their last cell.
        if (text.ends_with('\r')) text.pop_back();
        // A # opens a comment in the first column only; after a blank it is ordinary text.
        if (text.find_first_not_of(" \t") == std::string::npos || text.starts_with('#')) continue;
        lines.push_back({{source.file, number}, Split(text, '\t')});
    }
    return lines;
}

// Starts from the tab-cut lines, joins their cells with blanks and cuts again at any white space,
// which keeps each line's place and drops empty words.
std::vector<Line> WordLines(const Source& source) {
    std::vector<Line> lines = CellLines(source);
    for (Line& line : lines) {
        std::istringstream text(fmt::format("{}", fmt::join(line.words, " ")));
        line.words.clear();
        for (std::string word; text >> word;) line.words.push_back(word);
    }
    return lines;
}

}  // namespace hm::builder
