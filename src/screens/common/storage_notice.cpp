/*
 * Shows a toast about trouble with the storage, once for the state found shortly after the start
 * and again whenever the storage reports a problem.
 */
#include "screens/common/storage_notice.h"

#include "content/localisation/failure_toast.h"
#include "engine/core/application.h"
#include "engine/storage/storage.h"

namespace hm {
namespace {

constexpr float toastSeconds = 10;
/// Until the splash has gone.
constexpr float startDelaySeconds = 1;

// Every problem without a case of its own is told as "storage_cannot_save".
void Tell(StorageProblem problem) {
    if (problem == StorageProblem::None) return;
    const char* key = problem == StorageProblem::Damaged   ? "storage_damaged"
                      : problem == StorageProblem::KeyLost ? "storage_key_lost"
                                                           : "storage_cannot_save";
    ShowFailureToast(key, toastSeconds);
}

}  // namespace

void StorageNotice::Start() {
    // The problem is read when the delay ends, not when it begins.
    Invoke("Tell", startDelaySeconds, [] { Tell(Global<Storage>().Problem()); });
    Global<Storage>().onProblem.Connect(this, Tell);
}

}  // namespace hm
