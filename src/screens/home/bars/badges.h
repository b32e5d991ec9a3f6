#pragma once

#include <string>

#include "engine/format/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace hm {

class Button;
class Text;

/// Counts down the days and hours to a deadline.
class UITimeView final : public Component {
public:
    DateTime DeadLine;  ///< In UTC.
    Ref<Text> timeText;
    std::string localizationKey;  ///< Of a text with the days as {0} and the hours as {1}.

    void FixedUpdate() override;
};

/// A badge on a button, which goes for good at the first tap.
class RedPoint final : public Component {
public:
    std::string type = "waitGameSwitchCarBtn";  ///< The stored key.
    Ref<SceneObject> RedPointGo;
    Ref<Button> btn;

    void Start() override;
};

}  // namespace hm
