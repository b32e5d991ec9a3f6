/*
 * Plays a song through the analyser and draws its coming frames as a moving graph. `Start` hands
 * over the clip, the ready message starts playback, and `Update` draws nothing until the song is
 * loaded. The current frame always lies at x = 0, under the tall red line.
 */
#include "devtools/examples/data_controller.h"

#include "analysis/analyser/vorlantis.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

constexpr int framesShown = 100;
constexpr float beatHeight = 10;
constexpr float nowHeight = 100;
constexpr Color red = Color::FromHex(0xff0000);
constexpr Color yellow = Color::FromHex(0xffeb04);

}  // namespace

void DataController::Start() {
    vorlantis_ = Object().Get<Vorlantis>();
    vorlantis_->NewSong(audioClip);
}

void DataController::OnMessage(std::string_view name, const std::any& /*data*/) {
    if (name == Vorlantis::readyMessage) vorlantis_->Play();
}

void DataController::Update() {
    if (!vorlantis_->SongLoaded()) return;
    const int first = vorlantis_->CurrentFrame();
    // The last frame is left out because `DrawFrame` also reads the one after it. With 1000 frames
    // and the song at 950, the loop ends with 998, which reads 999.
    const int end = std::min(first + framesShown, vorlantis_->TotalFrames() - 1);
    for (int frame = first; frame < end; ++frame) DrawFrame(frame, static_cast<float>(frame - first));
    DebugDraw::Line(Vec3(0), {0, nowHeight, 0}, red);
}

void DataController::DrawFrame(int frame, float x) const {
    const AnalysisData& low = vorlantis_->Low();
    DebugDraw::Line({x, low.magnitude.at(frame), 0}, {x + 1, low.magnitude.at(frame + 1), 0}, Colors::black);

    // Takes off the interpolation between frames, so onsets and beats can glide where the curve
    // itself moves in whole steps.
    const float smoothX = x - vorlantis_->Interpolation();
    if (const float strength = StrengthOf(low.GetOnset(frame)); strength > 0) {
        DebugDraw::Line({smoothX, 0, 0}, {smoothX, strength, 0}, red);
    }
    if (vorlantis_->IsBeat(frame) == 1) DebugDraw::Line({smoothX, 0, 0}, {smoothX, beatHeight, 0}, Colors::white);
    if (vorlantis_->IsChange(frame)) {
        DebugDraw::Line({x, 0, 0}, {smoothX, std::abs(vorlantis_->NextChange(frame)), 0}, yellow);
    }
}

}  // namespace hm
