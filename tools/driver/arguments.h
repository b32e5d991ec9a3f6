#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hm {

/// A line of a script is malformed, or what it asks for did not come about.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a script's line, read from left to right. Each reader throws `LineError` when its word is missing or
/// of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest_.empty(); }

    std::string Word();
    /// All that is left, blanks included.
    std::string Rest();
    int Integer();
    float Number();
    /// A number that is not negative.
    double Seconds();
    /// "on" or "off".
    bool Switch();

private:
    std::string_view rest_;
};

}  // namespace hm
