/*
 * Runs a whole frame and passes it on to the window or, as a picture, to the caller. The first
 * frame makes the pipeline, which draws the cameras that fill textures, then those of the screen,
 * then the overlays, with each camera's bloom right after its own drawing. Until then there is
 * nothing to present, and the statistics are empty.
 */
#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/pipeline/bloom_pass.h"
#include "engine/render/pipeline/camera_pass.h"
#include "engine/render/pipeline/overlay_pass.h"
#include "engine/render/pipeline/render_world.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

enum class Stage { Textures, Screen };

std::vector<Ref<Camera>> CamerasOf(Stage stage) {
    std::vector<Ref<Camera>> cameras = Global<RenderWorld>().cameras;
    // Cameras among the overlays are left out, since the overlay pass draws them at their place in
    // its order.
    std::erase_if(cameras, [&](const Ref<Camera>& camera) {
        if (!camera || camera->amongOverlays) return true;
        return stage != (camera->targetTexture ? Stage::Textures : Stage::Screen);
    });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

bool ClearsWholeTarget(const Camera& camera) {
    return camera.clear == Camera::Clear::Color && camera.viewport == Rect{{0, 0}, {1, 1}};
}

}  // namespace

/// Everything that needs the graphics context.
class Renderer::Pipeline {
public:
    void DrawFrame() {
        // Reset in place, because the passes hold references to this very object.
        stats_ = {};
        textures_.Sweep();
        // A screen of no width or height still gets a surface of one pixel.
        const PixelSize size = glm::max(PixelSize(Screen::Width(), Screen::Height()), 1);
        if (!frame_ || frame_->Size() != size) frame_.emplace(size);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // Textures come first, so that what the screen shows of them is from this frame.
        DrawCameras(CamerasOf(Stage::Textures));
        DrawCameras(StartScreen());
        overlays_.Draw(*frame_, [this](const Camera& camera) { DrawCamera(camera); });
    }

    const Surface& Frame() const { return frame_.value(); }
    FrameStats Stats() const { return stats_; }

private:
    /// Gives the screen's cameras without those that a later one would wipe out, and clears the frame if none will.
    std::vector<Ref<Camera>> StartScreen() {
        std::vector<Ref<Camera>> cameras = CamerasOf(Stage::Screen);
        // Searches from the last camera back. If the second of three clears the whole frame, the
        // first is dropped, as nothing of it would remain.
        for (std::size_t i = cameras.size(); i-- > 0;) {
            if (ClearsWholeTarget(*cameras[i]))
                return {cameras.begin() + static_cast<std::ptrdiff_t>(i), cameras.end()};
        }
        frame_->Target(frame_->Whole());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return cameras;
    }

    void DrawCameras(const std::vector<Ref<Camera>>& cameras) {
        for (const Ref<Camera>& camera : cameras) DrawCamera(*camera);
    }

    void DrawCamera(const Camera& camera) {
        Surface& target = camera.targetTexture ? textures_.SurfaceOf(*camera.targetTexture) : *frame_;
        const Vec2 size(target.Size());
        const PixelArea area = PixelArea::Of({camera.viewport.min * size, camera.viewport.max * size}, target.Size().y);
        if (area.size.x == 0 || area.size.y == 0) return;

        cameras_.Draw(camera, target, area);
        if (const Ref<Bloom> bloom = camera.Object().Get<Bloom>(); bloom && bloom->Enabled()) {
            bloom_.Apply(*bloom, target, area);
        }
    }

    GlContext context_;  // First, so that it is there for the making and the freeing of all the rest.
    FrameStats stats_;
    TextureCache textures_;
    // Members are made in the order of their declaration, so the statistics and textures have to
    // stay above the passes that refer to them.
    CameraPass cameras_{textures_, stats_};
    BloomPass bloom_{stats_};
    OverlayPass overlays_{textures_, stats_};
    std::optional<Surface> frame_;
};

Renderer::Renderer() = default;
// Defined here, where Pipeline is complete, as its owning pointer needs in order to free it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    // Made only now, so that a renderer that never draws needs no graphics context.
    if (!pipeline_) pipeline_ = std::make_unique<Pipeline>();
    pipeline_->DrawFrame();
}

void Renderer::Present(int surfaceWidth, int surfaceHeight) {
    if (pipeline_) pipeline_->Frame().CopyToWindow({surfaceWidth, surfaceHeight});
}

void Renderer::Finish() {
    if (pipeline_) glFinish();
}

Picture Renderer::Capture() {
    // Also makes sure that the pipeline exists before its frame is read.
    DrawFrame();
    return pipeline_->Frame().Read();
}

FrameStats Renderer::Stats() const {
    return pipeline_ ? pipeline_->Stats() : FrameStats{};
}

}  // namespace hm
