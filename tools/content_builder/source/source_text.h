#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hm::builder {

/// A line of a source file, which is where every mistake is reported.
struct Place {
    std::string file;
    int line = 1;
};

/// A mistake in a source. Reads "file:line: reason", as a compiler's message does.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, std::string_view reason);
};

/// A source file's name and text.
struct Source {
    std::string file;
    std::string text;
};

/// One line of a source, cut into words or cells.
struct Line : Place {
    std::vector<std::string> words;

    /// The word at `index`; a line that is too short is a mistake.
    const std::string& Word(size_t index) const;
    /// The words after the first, joined by blanks.
    std::string Rest() const;
    /// `text` as a number from `least` to `most`.
    double Number(std::string_view text, double least, double most) const;
    int Integer(std::string_view text, int least, int most) const;
    /// The two sides of "name=value".
    std::pair<std::string, std::string> Setting(std::string_view word) const;

    /// The entry of `known` called `name`; `what` names its kind in the message when there is none.
    template <class T>
    const T& Find(const std::map<std::string, T>& known, const std::string& name, std::string_view what) const {
        const auto found = known.find(name);
        if (found == known.end()) throw SourceError(*this, "unknown " + std::string(what) + " '" + name + "'");
        return found->second;
    }
};

std::string ReadFile(const std::filesystem::path& path);
Source ReadSource(const std::filesystem::path& path);
/// The files of a folder that have the extension, in order of name. A missing folder has none.
std::vector<Source> ReadSources(const std::filesystem::path& folder, std::string_view extension);

/// Cuts at every separator and keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The lines that are neither empty nor comments, cut at blanks.
std::vector<Line> WordLines(const Source& source);
/// The lines that are neither empty nor comments, cut at tabs.
std::vector<Line> CellLines(const Source& source);

}  // namespace hm::builder
