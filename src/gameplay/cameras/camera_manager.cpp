/*
 * Shows or hides either car camera by switching its whole scene object; a camera that is not set
 * is skipped.
 */
#include "gameplay/cameras/camera_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace hm {

void CameraManager::ShowCameraCar(bool show) {
    if (cameraCar) cameraCar->Object().SetActive(show);
}

void CameraManager::ShowJieSuanCameraCar(bool show) {
    if (jiesuanCamera) jiesuanCamera->Object().SetActive(show);
}

}  // namespace hm
