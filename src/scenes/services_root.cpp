/*
 * Builds one object that carries the analytics and SDK components, and asks the scene manager to
 * keep it when scenes change.
 */
#include "scenes/services_root.h"

#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

class KeptAcrossScenes final : public Component {
    void Awake() override { Global<SceneManager>().KeepAcrossScenes(Object()); }
};

}  // namespace

// Creates a new root on every call.
void BuildServicesRoot(Scene& scene) {
    const auto root = scene.Create("Analytics");
    root->Add<KeptAcrossScenes>();
    root->Add<AnalyticHelper>();
    root->Add<AnalyticDataHelper>();
    root->Add<SdkManager>();
}

}  // namespace hm
