/*
 * Runs a timing test in which a line moves down the track in step with a looping clip.
 * `timeCount_` is the line's position in clip seconds, and `ShareOf` and `PlaceOnTrack` turn such
 * a time into a height. The target stands at `defaultTime` minus the offset, so a larger offset
 * moves it up.
 */
#include "screens/home/settings/adjust_music_com.h"

#include "content/audio/back_music.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"

namespace hm {
namespace {

constexpr float leadInSeconds = 1;
constexpr float largestOffsetSeconds = 9.99f;

}  // namespace

float CutToHundredths(float seconds) {
    // For -0.004 the nudge gives -0.005, times 100 is -0.5, and the cut leaves -0, which would
    // otherwise print as "-0.00s".
    return std::trunc((seconds + (seconds > 0 ? 0.001f : -0.001f)) * 100) / 100 + 0.0f;  // The sum turns -0 into 0.
}

std::string OffsetText(float seconds) {
    return fmt::format("{:+.2f}s", seconds);
}

void AdjustMusicCom::OnEnable() {
    WindowManager::Instance()->IpadByWidthOrHeight(true);
    audioSource_ = Object().GetOrAdd<AudioSource>();
    audioSource_->SetClip(clip);
    audioSource_->SetLoop(true);
    playing_ = false;
    UpdateDelay(defaultTime - DataManager::ChangeTime());
}

void AdjustMusicCom::OnDisable() {
    audioSource_->Stop();
}

void AdjustMusicCom::AddDelay(float step) {
    // The limit applies to the offset, which is then passed on as a track time: with `defaultTime`
    // 1, an offset of 0.03 becomes 0.97.
    UpdateDelay(defaultTime - std::clamp(offset_ + step, -largestOffsetSeconds, largestOffsetSeconds));
}

void AdjustMusicCom::UpdateDelay(float trackTime) {
    offset_ = CutToHundredths(defaultTime - trackTime);
    delayText->SetText(OffsetText(offset_));
    // Only the picture is held within these shares; `offset_` keeps its full value.
    PlaceOnTrack(*content, std::clamp(ShareOf(trackTime), 0.17f, 0.84f));
}

void AdjustMusicCom::Update() {
    timeCount_ += Time::Delta();
    if (!playing_ || ShareOf(timeCount_) > 1) StartMusic();
    PlaceOnTrack(*line, ShareOf(timeCount_));

    const auto& input = Global<Input>();
    if (input.PointerWentDown() && !FindHandler<IPointerClickHandler>(UiQueries::HitTest(input.PointerPosition()))) {
        // Cut like the offset, so that the mark and the target move in the same steps.
        PlaceOnTrack(*preLine, ShareOf(defaultTime - CutToHundredths(defaultTime - timeCount_)));
    }
}

void AdjustMusicCom::StartMusic() {
    // Stops the background music at the first start only, not at each loop.
    if (!std::exchange(playing_, true)) GlobalFunc::StopBackMusic();
    // Counting from -1 while playback waits one second makes time 0 meet the clip's first sample.
    // Until then the line stands above the track.
    timeCount_ = -leadInSeconds;
    audioSource_->Stop();
    audioSource_->PlayDelayed(leadInSeconds);
}

void AdjustMusicCom::WndStart() {
    Object().SetActive(true);
    playing_ = false;
    // The source is null until `OnEnable` has run.
    if (audioSource_) audioSource_->Stop();
    PlaceOnTrack(*line, 0);
}

float AdjustMusicCom::ShareOf(float trackTime) const {
    return clip ? trackTime / clip->Length() : 0;
}

void AdjustMusicCom::PlaceOnTrack(RectTransform& mark, float share) const {
    mark.SetAnchoredPosition({mark.AnchoredPosition().x, -share * viewport->Size().y});
}

void AdjustMusicCom::Close() {
    DataManager::SetChangeTime(offset_);
    WindowManager::Instance()->SwitchBoard(WndName::settings);
}

}  // namespace hm
