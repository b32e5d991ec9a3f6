#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hm {

/// Shows how to use the analysis through its events: two cubes change their shape on the beats and half beats.
/// It needs a `Vorlantis` and an `AnalysisEventProvider` on its object.
class EventsController final : public Component {
public:
    Ref<SceneObject> cube1Transform, cube2Transform;
    AudioClipPtr audioClip;

    void Start() override;
};

}  // namespace hm
