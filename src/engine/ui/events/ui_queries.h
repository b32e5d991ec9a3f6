#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hm {

class Text;

/// What a player could see and touch right now. Points are screen pixels from the bottom left.
namespace UiQueries {

/// The object of the frontmost graphic that takes the pointer at that point; empty when there is none.
Ref<SceneObject> HitTest(Vec2 point);

/// The labels that hold words and are on the screen, neither masked nor faded out, in drawing order.
std::vector<Ref<Text>> VisibleLabels();
/// Their words.
std::vector<std::string> VisibleTexts();

struct Tappable {
    Ref<SceneObject> object;
    Vec2 point;  ///< A tap here reaches the object. It is the centre of a whole pixel.
};

/// The objects that react to a press or a click and are not disabled, faded out or wholly covered, in drawing order.
std::vector<Tappable> Tappables();

/// A point at which a tap hits the object or something below it; none when it is hidden or wholly covered.
std::optional<Vec2> TapPoint(const SceneObject& object);

}  // namespace UiQueries
}  // namespace hm
