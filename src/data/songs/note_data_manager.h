#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/songs/note_data.h"
#include "data/table/table_list_manager.h"

namespace hm {

/// The charts: those of the catalogue through `Load("Notes/" + name)`, and those of custom songs as texts.
class NoteDataManager final : public TableListManager<NoteData, NoteDataManager> {
public:
    NoteDataManager();

    /// Reads every custom chart again. A missing folder holds none, and a file that cannot be read is logged.
    void PreLoadDIY();
    /// The text that `PreLoadDIY` last found under that file name without its extension.
    std::optional<std::string> LoadDIY(const std::string& name) const;

    /// The folder of the custom charts.
    const std::string DIYNotePath;

private:
    std::map<std::string, std::string> mDIYAssetsNotes;
};

}  // namespace hm
