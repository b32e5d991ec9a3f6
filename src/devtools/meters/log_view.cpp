/*
 * Listens to the log from `Awake` on and keeps the first line of each recent entry.
 */
#include "devtools/meters/log_view.h"

#include "engine/core/application.h"
#include "engine/core/logbook.h"
#include "engine/format/strings.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void LogView::Awake() {
    App().Logs().onLine.Connect(this, [this](LogLevel, std::string_view entry) { Show(entry); });
}

void LogView::Show(std::string_view entry) {
    // Without a line break `find` returns `npos`, and `substr` then takes the whole entry.
    lines_.emplace_back(entry.substr(0, entry.find('\n')));
    if (lines_.size() > lineCount) lines_.erase(lines_.begin());
    text->SetText(Join(lines_, "\n"));
}

}  // namespace hm
