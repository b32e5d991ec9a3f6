#pragma once

#include <string>

#include "framework/boards/window.h"
#include "framework/boards/wnd_name.h"

namespace hm {

class Button;
class InputField;
class UIMainList;

/// Finds songs by name or author while the player types.
class SearchWnd final : public Window<SearchWnd> {
public:
    Ref<InputField> searchBox;
    Ref<Button> cleanTxtBtn, cancelBtn;
    Ref<UIMainList> mainlist;

    WndName Name() const override { return WndName::search; }
    void Search(const std::string& text);

    void Start() override;

private:
    void OnShow() override;
};

}  // namespace hm
