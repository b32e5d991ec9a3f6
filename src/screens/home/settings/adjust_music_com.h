#pragma once

#include "framework/boards/window.h"

namespace hm {

class AudioClip;
class AudioSource;
class RectTransform;
class Text;

/// Cuts seconds to hundredths, after a nudge away from zero that forgives a float's shortfall.
float CutToHundredths(float seconds);
/// "+0.03s".
std::string OffsetText(float seconds);

/// Lets the player line the notes up with the music: a clip loops while a line runs down a track, a tap leaves a mark,
/// and buttons move the offset. Only `Close` stores it.
class AdjustMusicCom final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float defaultTime = 1;  ///< When the clip's loud beat sounds.
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;  ///< The target, which moves with the offset.
    Ref<RectTransform> line;     ///< The play line.
    Ref<RectTransform> preLine;  ///< The tap mark.
    Ref<Text> delayText;

    void AddDelay(float step);
    void Close();
    /// Starts the test again from the top.
    void WndStart();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartMusic();
    void UpdateDelay(float trackTime);
    void PlaceOnTrack(RectTransform& mark, float share) const;
    float ShareOf(float trackTime) const;

    Ref<AudioSource> audioSource_;
    float offset_ = 0;
    float timeCount_ = 0;
    bool playing_ = false;
};

/// The board of `AdjustMusicCom`.
class AdjusctMusicWnd final : public Window<AdjusctMusicWnd> {
public:
    WndName Name() const override { return WndName::adjustMusic; }
};

}  // namespace hm
