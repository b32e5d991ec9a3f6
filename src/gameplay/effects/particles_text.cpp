/*
 * Drives a floating text by a factor that runs from 0 to 1; Init must come before Show, which uses
 * the text found there.
 */
#include "gameplay/effects/particles_text.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void ParticlesText::Init() {
    text_ = Object().Get<Text>();
}

void ParticlesText::Show(const Vec3& position, const std::string& msg, Color col) {
    Object().SetActive(true);
    Object().SetPosition(position);
    text_->SetText(msg);
    text_->color = startColor_ = col;
    factor_ = 0;
}

void ParticlesText::Hide() {
    Object().SetActive(false);
}

void ParticlesText::Update() {
    factor_ += Time::UnscaledDelta() * currentSpeed;
    if (factor_ >= 1) {
        Hide();
    } else if (factor_ > 0.5f) {
        // Computed from the starting colour, so the fade does not compound: at 0.75 the text is
        // half faded.
        text_->color = Lerp(startColor_, startColor_.WithAlpha(0), (factor_ - 0.5f) * 2);
    }
    Object().Translate(translateSpeed * Time::UnscaledDelta());
}

}  // namespace hm
