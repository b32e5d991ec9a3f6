/*
 * Plays the button sound for either answer, then asks the application to quit or switches back to
 * the level board.
 */
#include "screens/home/pages/exit_wnd.h"

#include "content/audio/sound_manager.h"
#include "framework/boards/window_manager.h"

namespace hm {

void ExitWnd::OnClickExitGameYes() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    App().RequestQuit();
}

void ExitWnd::OnClickExitGameNo() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    WindowManager::Instance()->SwitchBoard(WndName::level);
}

}  // namespace hm
