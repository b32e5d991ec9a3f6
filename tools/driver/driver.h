#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "driver/arguments.h"
#include "driver/player.h"

namespace hm {

/// Runs scripts against the game: one command to a line; empty lines and lines that begin with # are skipped.
class Driver {
public:
    using Command = std::function<void(Arguments&)>;
    using Field = std::function<nlohmann::json()>;

    /// `output` takes the JSON lines that a script asks for.
    Driver(Player& player, std::ostream& output);
    Driver(const Driver&) = delete;

    void AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
    /// Adds to what `state` prints and `expect` can test.
    void AddField(std::string name, Field field) { fields_[std::move(name)] = std::move(field); }

    /// Runs each line as soon as it has been read. Throws `LineError`, naming the line, at the first that fails.
    void Run(std::istream& script, const std::string& scriptName);

    void Print(const nlohmann::json& json);

private:
    void RunLine(const std::string& line);
    void PrintState();
    void Expect(const std::string& field, const std::string& value) const;

    std::ostream& output_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Field> fields_;
};

}  // namespace hm
