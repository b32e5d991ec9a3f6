/*
 * Sends the main camera's picture into a render texture whose size is checked each frame against
 * the screen, scaled by a rate fixed when Awake runs.
 */
#include "gameplay/cameras/rt_camera.h"

#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/core/screen.h"
#include "engine/format/number_text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace hm {

void RTCamera::Awake() {
    const float chosen = ItemConstData::Run().RtCameraNum;
    // A nonzero constant overrides the stored setting; both are percentages, so 50 gives a rate of
    // 0.5.
    SetResolution((chosen != 0 ? chosen : DataManager::RtCamera()) / 100);
}

void RTCamera::SetResolution(float rate) {
    Log::Info("使用RTCamera:{}", ToText(rate));
    rate_ = rate;
    rt = std::make_shared<RenderTexture>(1, 1);
    FitScreen();
    camera_ = Camera::Main();
    camera_->targetTexture = rt;
    mat->SetMainTexture(rt);
}

void RTCamera::FitScreen() {
    // At least one pixel each way, so that a screen of zero size never asks for an empty texture.
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size() * rate_), 1);
    // At the screen's own size the quad shows it pixel for pixel.
    rt->smooth = size != glm::ivec2(Screen::Size());
    if (size == glm::ivec2(rt->Size())) return;
    rt->Resize(size.x, size.y);
    quadTF->SetLocalScale({rt->Size().x / rt->Size().y, 1, 1});
}

void RTCamera::OnDestroy() {
    if (camera_ && camera_->targetTexture == rt) camera_->targetTexture = nullptr;
    mat->SetMainTexture(nullptr);
}

}  // namespace hm
