/*
 * Changes fields of the live player and its car to what is typed into a list of inputs. A table
 * pairs each line's label with a pointer to a member, and `EnsureButton` visits that pointer: its
 * type picks the overload that finds the owner and the one that parses and formats the value.
 * `Start` makes the end of an edit apply its line, while `Init` applies all lines in turn. Two
 * buttons move the timing offset, which `DataManager` holds.
 */
#include "devtools/panels/supper_setting_in_game.h"

#include <variant>

#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"

namespace hm {
namespace {

constexpr float changeTimeStepSeconds = 0.01f;

struct Line {
    const char* label;
    std::variant<float PlayerController::*, int PlayerController::*, float Car1::*, int Car1::*, Vec3 Car1::*> target;
};

// The position in this table is also the index into `texts` and `inputfields`, so moving an entry
// ties it to another input. With fewer entries than `lineCount` this would still compile, and the
// last lines would have null labels.
constexpr std::array<Line, SupperSettingInGame::lineCount> lines{{
    {"RotateSpeed:", &PlayerController::rotateSpeed},
    {"FollowSpeed:", &PlayerController::followSpeed},
    {"BackRotationSpeed:", &PlayerController::backRotationSpeed},
    {"MaxCarHeadRotate:", &PlayerController::MaxCarHeadRotate},
    {"DurTime:", &PlayerController::DurTime},
    {"ShakeNum:", &PlayerController::ShakeNum},
    {"RecessionRange:", &PlayerController::RecessionRange},
    {"ShakeRotateSpeed:", &PlayerController::ShakeRoateSpeed},
    {"MaxTiltBoundary:", &PlayerController::MaxTiltBoundary},
    {"BackRotationSpeed:", &PlayerController::backRotationSpeed},
    {"ShakeDurTime:", &Car1::ShakeDurTime},
    {"ShakePosition:", &Car1::ShakePosition},
    {"ShakeRotation:", &Car1::ShakeRotation},
    {"ShakePower:", &Car1::Power},
    {"DurTime:", &Car1::DurTime},
    {"ShakeNum:", &Car1::ShakeNum},
    {"RecessionRange:", &Car1::RecessionRange},
}};

template <class Value>
Value& ValueOf(PlayerController& player, Value PlayerController::*member) {
    return player.*member;
}

template <class Value>
Value& ValueOf(PlayerController& player, Value Car1::*member) {
    // Needs `CarScript` to be set, which `EnsureButton` checks before it visits a member.
    return (*player.CarScript).*member;
}

// Each takes over the input if it reads as such a value, and returns the text for the label, if that is to change.
std::optional<std::string> Apply(const std::string& input, float& value) {
    // Input that does not parse keeps the old value, and the label then shows that one.
    value = ParseFloat(input).value_or(value);
    return ToText(value);
}

std::optional<std::string> Apply(const std::string& input, int& value) {
    value = ParseInt(input).value_or(value);
    return ToText(value);
}

std::optional<Vec3> ParseVector(const std::string& input) {
    const auto parts = Split(input, ',');
    // "1,2,3" gives three parts and goes on; "1,2" gives two and is refused.
    if (parts.size() != 3) return std::nullopt;
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3(*x, *y, *z);
}

std::optional<std::string> Apply(const std::string& input, Vec3& value) {
    if (const auto typed = ParseVector(input)) {
        // Written only once all three parts have parsed, so a bad part never leaves a half-changed
        // vector.
        value = *typed;
    } else if (!input.empty()) {
        Log::Error("输入类型不正确");
        return std::nullopt;
    }
    return fmt::format("({}, {}, {})", ToFixed(value.x, 2), ToFixed(value.y, 2), ToFixed(value.z, 2));
}

}  // namespace

void SupperSettingInGame::Start() {
    changeTimeText->SetText(ToText(DataManager::ChangeTime()));
    jiabtn->onClick.Connect(this, [this] { MoveChangeTime(changeTimeStepSeconds); });
    jianbtn->onClick.Connect(this, [this] { MoveChangeTime(-changeTimeStepSeconds); });
    for (int line = 0; line < std::ssize(inputfields); ++line) {
        inputfields[line]->onEndEdit.Connect(this, [this, line](const std::string&) { EnsureButton(line); });
    }
}

void SupperSettingInGame::MoveChangeTime(float seconds) {
    DataManager::SetChangeTime(DataManager::ChangeTime() + seconds);
    // Reads the offset back instead of showing the sum, so the label tells what `DataManager`
    // holds.
    changeTimeText->SetText(ToText(DataManager::ChangeTime()));
}

void SupperSettingInGame::Init() {
    for (int line = 0; line < std::ssize(inputfields); ++line) {
        // Must come before the input is emptied, since it reads the text from there.
        EnsureButton(line);
        inputfields[line]->SetText("");
    }
}

void SupperSettingInGame::EnsureButton(int line) {
    Log::Error("{}", line);
    if (line < 0 || line >= lineCount) return;

    const auto player = PlayerController::Instance();
    // With no player or car there is nothing to write to, so the label stands without a value and
    // the input is left unapplied.
    if (!player || !player->CarScript) return texts.at(line)->SetText(lines[line].label);

    const std::string input = inputfields.at(line)->GetText();
    const auto shown =
        std::visit([&](auto member) { return Apply(input, ValueOf(*player, member)); }, lines[line].target);
    if (shown) texts.at(line)->SetText(lines[line].label + *shown);
}

}  // namespace hm
