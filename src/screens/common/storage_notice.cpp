#include "screens/common/storage_notice.h"

#include "content/localisation/language_manager.h"
#include "engine/storage/storage.h"
#include "framework/notices/toast_wnd.h"

namespace hm {
namespace {

constexpr float toastSeconds = 10;
/// Until the splash has gone.
constexpr float startDelaySeconds = 1;

void Tell(StorageProblem problem) {
    if (problem == StorageProblem::None) return;
    const char* key = problem == StorageProblem::Damaged   ? "storage_damaged"
                      : problem == StorageProblem::KeyLost ? "storage_key_lost"
                                                           : "storage_cannot_save";
    ToastWnd::Instance()->ShowToast(LanguageManager::GetValidatedString(key), toastSeconds, true);
}

}  // namespace

void StorageNotice::Start() {
    Invoke("Tell", startDelaySeconds, [] { Tell(Global<Storage>().Problem()); });
    Global<Storage>().onProblem.Connect(this, Tell);
}

}  // namespace hm
