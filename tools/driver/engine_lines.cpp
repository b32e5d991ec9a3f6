/*
 * Registers the commands and fields that need only the engine. The time and input commands read
 * their arguments and pass them to the player, which runs the frames they take, while the fields
 * ask the UI queries afresh at each reading. Scripts use window pixels from the top left and the
 * UI queries use screen pixels from the bottom left, so points go through `FlipY` between the two.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "driver/lines.h"
#include "driver/monkey.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

Vec2 ReadPoint(Arguments& arguments) {
    return {arguments.Number(), arguments.Number()};  // Braces read from left to right.
}

/// Of the first object, by its name or the end of its path, that a tap can reach.
std::optional<Vec2> FindTapPoint(const std::string& nameOrPath) {
    std::optional<Vec2> point;
    Global<SceneManager>().Search([&](const SceneObject& object) {
        // The slash before both sides makes whole path parts match: "Button" finds "Home/Button"
        // but not "Home/BackButton". A match that cannot be tapped leaves `point` empty, so the
        // search goes on.
        if (('/' + object.Path()).ends_with('/' + nameOrPath)) point = UiQueries::TapPoint(object);
        return point.has_value();
    });
    return point;
}

void AddTimeLines(Driver& driver, Player& player) {
    driver.AddCommand("wait", [&](Arguments& arguments) { player.Wait(arguments.Seconds()); });
    driver.AddCommand("background", [&](Arguments&) { player.SetInBackground(true); });
    driver.AddCommand("foreground", [&](Arguments&) { player.SetInBackground(false); });
    driver.AddCommand("restart", [&](Arguments&) { player.Restart(); });
}

void AddInputLines(Driver& driver, Player& player) {
    driver.AddCommand("tap", [&](Arguments& arguments) {
        // `Rest` rather than `Word`, so that names with blanks can be given.
        const auto point = FindTapPoint(arguments.Rest());
        if (!point) throw LineError("nothing of that name can be tapped");
        player.Tap(FlipY(*point));
    });
    driver.AddCommand("tap-at", [&](Arguments& arguments) { player.Tap(ReadPoint(arguments)); });
    driver.AddCommand("press", [&](Arguments& arguments) { player.Press(ReadPoint(arguments)); });
    driver.AddCommand("move", [&](Arguments& arguments) { player.Move(ReadPoint(arguments)); });
    driver.AddCommand("release", [&](Arguments&) { player.Release(); });
    driver.AddCommand("drag", [&](Arguments& arguments) {
        // Two statements fix the order of reading, which the arguments of a single call would not:
        // `drag 10 20 110 20 0.5` goes from (10, 20) to (110, 20).
        const Vec2 from = ReadPoint(arguments);
        const Vec2 to = ReadPoint(arguments);
        player.Drag(from, to, arguments.Seconds());
    });
    driver.AddCommand("type", [&](Arguments& arguments) { player.Type(arguments.Rest()); });
    driver.AddCommand("key", [&](Arguments& arguments) {
        const auto key = KeyFromName(arguments.Word());
        if (!key) throw LineError("there is no such key");
        player.PressKey(*key);
    });
    // The monkey lives in the handler, so a second `monkey` line goes on with its random numbers
    // instead of repeating them. The seed is read here, once, which needs a running application.
    driver.AddCommand("monkey", [monkey = Monkey(player, App().Env().seed)](Arguments& arguments) mutable {
        for (int steps = arguments.Integer(); steps > 0; --steps) monkey.Act();
    });
}

nlohmann::json Tappable() {
    auto objects = nlohmann::json::array();
    for (const auto& target : UiQueries::Tappables()) {
        const Vec2 point = FlipY(target.point);
        objects.push_back({{"name", target.object->Name()}, {"x", point.x}, {"y", point.y}});
    }
    return objects;
}

/// The visible labels that spill out of their rectangle, or that had to shrink below three quarters of their size.
nlohmann::json Cramped() {
    constexpr float leastShare = 0.75f;
    auto labels = nlohmann::json::array();
    for (const Ref<Text>& label : UiQueries::VisibleLabels()) {
        const TextLayout& layout = label->Layout();
        // One unit of slack each way: in a box 100 wide, a layout of 100.5 fits and one of 101.5
        // spills.
        const Vec2 room = label->Box().LocalRect().Size() + 1.0f;
        const bool spills = layout.size.x > room.x || layout.size.y > room.y;
        // With a font size of 40, a label laid out at 30 passes and one at 29 is listed.
        if (!spills && layout.fontSize >= leastShare * label->FontSize()) continue;
        labels.push_back({{"text", label->VisibleText()},
                          {"size", layout.fontSize},
                          {"font", label->FontSize()},
                          {"spills", spills}});
    }
    return labels;
}

}  // namespace

void AddEngineLines(Driver& driver, Player& player) {
    AddTimeLines(driver, player);
    AddInputLines(driver, player);
    driver.AddCommand("shot", [](Arguments& arguments) {
        if (!Global<Renderer>().SavePng(arguments.Rest())) throw LineError("the picture cannot be written");
    });
    driver.AddField("texts", UiQueries::VisibleTexts);
    driver.AddField("tappable", Tappable);
    driver.AddField("cramped", Cramped);
}

}  // namespace hm
