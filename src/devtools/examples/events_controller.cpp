/*
 * Starts a song and reshapes two cubes from the analysis events. The listeners are connected
 * before `NewSong` is called, so that the event which starts playback can't come before its
 * listener.
 */
#include "devtools/examples/events_controller.h"

#include "analysis/analyser/analysis_event_provider.h"
#include "analysis/analyser/vorlantis.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

Vec3 InsideUnitSphere() {
    // Draws from the whole cube and rejects what lies outside the sphere, which keeps the points
    // evenly spread. About half the draws pass. Components can be negative, so a cube may be
    // mirrored as well as squeezed.
    for (;;) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void EventsController::Start() {
    const auto vorlantis = Object().Get<Vorlantis>();
    const auto events = Object().Get<AnalysisEventProvider>();

    events->onNewSong.Connect(this, [vorlantis](const std::string&, int) { vorlantis->Play(); });
    events->onBeat.Connect(this, [this](Beat) { cube1Transform->SetLocalScale(InsideUnitSphere()); });
    events->onSubBeat.Connect(this, [this](Beat, int quarter) {
        if (quarter == 0 || quarter == 2) cube2Transform->SetLocalScale(InsideUnitSphere());
    });
    vorlantis->NewSong(audioClip);
}

}  // namespace hm
