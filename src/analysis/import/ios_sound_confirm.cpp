/*
 * Shows the name of the file in iosDIYPath and either plays it or returns to the level board. The
 * path is read from DIYSoundDataManager both on showing and on the click, so it must be set before
 * the window opens. Listeners stay connected from OnShow to OnHide.
 */
#include "analysis/import/ios_sound_confirm.h"

#include "analysis/import/custom_song_loader.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {

void IOSSoundConfirm::OnShow() {
    control = LevelWnd::Instance()->GetDIYController();
    const std::filesystem::path file = DIYSoundDataManager::Instance().iosDIYPath;
    title->SetText(Unicode::ToVisualOrder(file.stem().string(), Unicode::Tags::Literal));
    AddListener();
}

void IOSSoundConfirm::AddListener() {
    playBtn->onClick.Connect(this, &IOSSoundConfirm::OnPlayBtnClick);
    closeBtn->onClick.Connect(this, [] { WindowManager::Instance()->SwitchBoard(WndName::level); });
}

void IOSSoundConfirm::RemoveListener() {
    playBtn->onClick.DisconnectAll();
    closeBtn->onClick.DisconnectAll();
}

void IOSSoundConfirm::OnPlayBtnClick() {
    // The loading board comes first, since the load stops when another board is current.
    CustomSongLoader::ShowLoadingBoard();
    StartCoroutine(loadSong(DIYSoundDataManager::Instance().iosDIYPath));
}

Task IOSSoundConfirm::loadSong(std::string path) {
    return CustomSongLoader::Load(std::move(path), control, WndName::level);
}

}  // namespace hm
