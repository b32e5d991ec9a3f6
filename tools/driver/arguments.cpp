/*
 * Takes one script line apart from the left. The unread remainder is a view that shrinks with each
 * word taken, and the readers of numbers and switches convert what `Word` or `Number` hands them.
 * The view does not own its text, so the line must outlive its reader.
 */
#include "driver/arguments.h"

#include <utility>

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {

Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

std::string Arguments::Word() {
    if (Empty()) throw LineError("an argument is missing");
    // Without a blank the search gives `npos`, and `substr` then takes all that is left.
    const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (Empty()) throw LineError("an argument is missing");
    // Leaves nothing unread, so the driver's check for surplus arguments passes.
    return std::string(std::exchange(rest_, {}));
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto value = ParseInt(word)) return *value;
    throw LineError(word + " is not a whole number");
}

float Arguments::Number() {
    const std::string word = Word();
    if (const auto value = ParseFloat(word)) return *value;
    throw LineError(word + " is not a number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw LineError("a time cannot be negative");
    return seconds;
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw LineError(word + " is neither on nor off");
    return word == "on";
}

}  // namespace hm
