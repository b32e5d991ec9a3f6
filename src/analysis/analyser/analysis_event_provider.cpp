/*
 * Keeps the registry's list to the providers that are enabled.
 */
#include "analysis/analyser/analysis_event_provider.h"

#include "engine/core/application.h"

namespace hm {

void AnalysisEventProvider::OnEnable() {
    auto& registry = Global<Registry>();
    // Listed before the signal goes out, so its listeners already find it there.
    registry.eventProviders.emplace_back(this);
    registry.OnEventProviderEnabled.Emit(*this);
}

void AnalysisEventProvider::OnDisable() {
    std::erase(Global<Registry>().eventProviders, Ref<AnalysisEventProvider>(this));
}

}  // namespace hm
