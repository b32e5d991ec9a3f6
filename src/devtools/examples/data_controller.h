#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hm {

class Vorlantis;

/// Shows how to use the analysis through its queries: draws the coming frames of the low band as debug lines, with
/// onsets in red, beats in white and section changes in yellow. It needs a `Vorlantis` on its object.
class DataController final : public Component {
public:
    AudioClipPtr audioClip;

    void Start() override;
    void Update() override;
    void OnMessage(std::string_view name, const std::any& data) override;

private:
    void DrawFrame(int frame, float x) const;

    Ref<Vorlantis> vorlantis_;
};

}  // namespace hm
