/*
 * Ties the column names of a chart table to the fields of `NoteData` through member pointers. A
 * renamed column has to be changed here too.
 */
#include "data/songs/note_data.h"

namespace hm {

Columns<NoteData> NoteData::TableColumns() {
    return {
        {"StartTime", &NoteData::StartTime}, {"EndTime", &NoteData::EndTime}, {"LineY", &NoteData::LineY},
        {"During", &NoteData::During},       {"Line1", &NoteData::Line1},     {"Line2", &NoteData::Line2},
        {"Line3", &NoteData::Line3},         {"Line4", &NoteData::Line4},     {"Line5", &NoteData::Line5},
        {"Sound", &NoteData::Sound},         {"Color", &NoteData::Color},
    };
}

}  // namespace hm
