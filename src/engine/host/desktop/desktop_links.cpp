/*
 * Hands links and notices to desktop programs through `Launch`, and puts shared text on the
 * clipboard.
 */
#include "engine/host/desktop/desktop_links.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/desktop/launch.h"

namespace hm {

void DesktopLinks::OpenUrl(const std::string& url) {
    // The opener would as readily run a local file.
    if (url.starts_with("https://") || url.starts_with("http://")) {
        Launch({"xdg-open", url});
    } else if (!url.empty()) {
        Log::Warning("[Host] A link that is not a web address was not opened");
    }
}

void DesktopLinks::Share(const std::string& title, const std::string& text) {
    // SDL returns 0 on success, so the notice appears only once the text can be pasted.
    if (SDL_SetClipboardText(text.c_str()) == 0) {
        NotifyDesktop(title, text);
    } else {
        Log::Warning("[Host] Cannot write to the clipboard: {}", SDL_GetError());
    }
}

void NotifyDesktop(const std::string& title, const std::string& text) {
    // The "--" ends the options, so a title that starts with a dash is still taken as text.
    Launch({"notify-send", "--app-name=Harrowmede", "--", title, text});
}

}  // namespace hm
