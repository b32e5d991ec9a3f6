#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "devtools/chart_maker/temp_song_data.h"
#include "engine/scene/component.h"

namespace hm {

class BasicController;

/// Turns a folder of MP3 files into songs for the catalogue: a copy, a chart and a workbook row for each. It needs a
/// `BasicController` on its object, and the scene's object "Button" starts a batch.
///
/// A source file is deleted only once all three are written. One that fails is left where it is.
class MusicMaker final : public Component {
public:
    static constexpr int firstSongId = 11000;

    /// These come from the settings when the tool starts.
    std::filesystem::path tablePath, musicSourceDicPath, musicTargetDicPath, noteTargetDicPath;
    std::string supplierEnding;

    /// Runs a batch, unless one is running. It takes the MP3 files directly in the source folder.
    void ProcessMusic();
    /// The MP3 files in a folder, by name, and with `withSubFolders` those in the folders below it too.
    static std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder, bool withSubFolders);
    /// How many songs of the catalogue have come from batches.
    static int GetZMusicNum();
    /// The built-in list of table names, read once; empty when there is none.
    const std::vector<std::string>& AllTables();

    void Start() override;

private:
    struct MadeSong {
        TempSongData data;
        std::filesystem::path source;
    };

    Task Prepare();
    void ReadSettings();
    Task RunBatch();
    Task CreateNotePoint(MadeSong song);
    bool CopyIntoProject(const MadeSong& song) const;
    void SortSongDataStr(int startSortId);

    Ref<BasicController> basicController_;
    std::vector<MadeSong> songDataStrList_;
    std::optional<std::vector<std::string>> allTables_;
    Coroutine batch_;
};

}  // namespace hm
