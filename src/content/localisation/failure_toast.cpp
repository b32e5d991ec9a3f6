/*
 * Fetches the text of a key in display order and passes it on to the toast board that exists at
 * that moment.
 */
#include "content/localisation/failure_toast.h"

#include "content/localisation/language_manager.h"
#include "framework/notices/toast_wnd.h"

namespace hm {

void ShowFailureToast(std::string_view key, float seconds) {
    if (const auto toast = ToastWnd::Instance())
        toast->ShowToast(LanguageManager::GetValidatedString(key), seconds, true);
}

}  // namespace hm
