#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class BasicController;

/// Receives the file that a host's own song picker has exported. The picker sends `exportMessage`, with the path as a
/// `std::string`, to the object named `objectName`.
class SongImport final : public Component, public SceneInstance<SongImport> {
public:
    static constexpr char objectName[] = "SongImportBehaviour";
    static constexpr std::string_view exportMessage = "onSongExportFinish";

    Ref<BasicController> controll;

    /// Makes sure that the receiver exists.
    static void Initialize();
    static void Import() { Initialize(); }

    /// An empty path means that the player chose nothing.
    void onSongExportFinish(const std::string& filePath);

    void OnMessage(std::string_view name, const std::any& data) override;
};

}  // namespace hm
