/*
 * Receives the path of an exported song as a message, stores it in DIYSoundDataManager and opens
 * the confirmation window, which reads it from there.
 */
#include "analysis/import/song_import.h"

#include "analysis/import/ios_sound_confirm.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {

void SongImport::Initialize() {
    if (!Instance()) {
        const auto found = FindObject(objectName);
        (found ? found : SceneObject::Create(objectName))->GetOrAdd<SongImport>()->BecomeInstance();
    }
    // Outside the condition, so that a repeated call renews the generator on the existing
    // instance.
    Instance()->controll = LevelWnd::Instance()->GetDIYController();
}

void SongImport::onSongExportFinish(const std::string& filePath) {
    Log::Error("On Export Finish {}", filePath);
    PopWnd::Instance()->HideSearching();
    if (filePath.empty()) return;
    DIYSoundDataManager::Instance().iosDIYPath = filePath;
    IOSSoundConfirm::Instance()->Show();
}

void SongImport::OnMessage(std::string_view name, const std::any& data) {
    // The cast throws std::bad_any_cast if the message carries anything but a std::string.
    if (name == exportMessage) onSongExportFinish(std::any_cast<const std::string&>(data));
}

}  // namespace hm
