#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace hm {

class Button;
class Image;
class Text;

/// One music file on the selection board.
class UISelectDIYItem final : public Component {
public:
    Ref<Button> itemBtn;
    Ref<Text> title;
    Ref<Image> selectedFalg;  ///< Marks the picked entry.

    std::string soundPath;
    std::string soundName;  ///< The file's name without its extension.
    bool isSelcted = false;

    void Init(std::string name, std::string path, std::function<void(UISelectDIYItem&)> onClick);
    void SelectItem(bool selected);
    /// The file still exists.
    bool IsVaild() const;
    /// It does, and its name contains the text in any letter case.
    bool CheckRef(std::string_view text) const;
};

}  // namespace hm
