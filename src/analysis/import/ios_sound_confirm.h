#pragma once

#include <string>

#include "framework/boards/window.h"

namespace hm {

class BasicController;
class Button;
class Text;

/// Asks whether to play the file that a host's own song picker has handed to `SongImport`.
class IOSSoundConfirm final : public Window<IOSSoundConfirm> {
public:
    Ref<Button> playBtn, closeBtn;
    Ref<Text> title;
    Ref<BasicController> control;

    WndName Name() const override { return WndName::iosConfirm; }

    void OnPlayBtnClick();
    Task loadSong(std::string path);

private:
    void OnShow() override;
    void OnHide() override { RemoveListener(); }
    void AddListener();
    void RemoveListener();
};

}  // namespace hm
