/*
 * Looks up the first word of each script line in a table of commands and hands the rest of the
 * line to the handler found. The constructor fills that table and a second one of state fields,
 * which are functions called anew for each `state` or `expect`, so both see the game as it is at
 * that moment. The first line that throws ends the run.
 */
#include "driver/driver.h"

#include <istream>
#include <ostream>

#include "driver/lines.h"
#include "engine/format/number_text.h"
#include "engine/host/host_json.h"

namespace hm {
namespace {

/// A list holds a value when one of its items is that value or has that name.
bool Holds(const nlohmann::json& actual, const std::string& value) {
    if (actual.is_array()) return std::ranges::any_of(actual, [&](const auto& item) { return Holds(item, value); });
    // An object without a name counts as having an empty one, which no `expect` matches, as `Rest`
    // throws when nothing is left.
    if (actual.is_object()) return actual.value("name", "") == value;
    if (actual.is_string()) return actual.get_ref<const std::string&>() == value;
    // Compared as floats, so that 0.1 matches a field filled from the float 0.1f; text that is no
    // number gives an empty optional, which equals no float.
    if (actual.is_number_float()) return ParseFloat(value) == actual.get<float>();
    // Integers, booleans and null are compared by their JSON spelling, as in `expect song null`.
    return actual.dump() == value;
}

}  // namespace

Driver::Driver(Player& player, std::ostream& output) : output_(output) {
    AddCommand("state", [this](Arguments&) { PrintState(); });
    AddCommand("expect", [this](Arguments& arguments) {
        const std::string field = arguments.Word();
        Expect(field, arguments.Rest());
    });
    AddEngineLines(*this, player);
    AddGameLines(*this, player);
}

void Driver::Run(std::istream& script, const std::string& scriptName) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw LineError(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

void Driver::RunLine(const std::string& line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;

    const auto command = commands_.find(name);
    if (command == commands_.end()) throw LineError("there is no such command");
    if (App().QuitRequested() && name != "restart") throw LineError("the game has quit");
    command->second(arguments);
    // A handler must take all the words it accepts: `wait 1 2` waits for one second and then fails
    // here.
    if (!arguments.Empty()) throw LineError("too many arguments");
}

void Driver::Print(const nlohmann::json& json) {
    output_ << ToLine(json) << std::endl;
}

void Driver::PrintState() {
    auto state = nlohmann::json::object();
    for (const auto& [name, field] : fields_) state[name] = field();
    Print(state);
}

void Driver::Expect(const std::string& field, const std::string& value) const {
    const auto found = fields_.find(field);
    if (found == fields_.end()) throw LineError("the state has no such field");
    const nlohmann::json actual = found->second();
    if (!Holds(actual, value)) throw LineError(fmt::format("{} is {}", field, ToLine(actual)));
}

}  // namespace hm
