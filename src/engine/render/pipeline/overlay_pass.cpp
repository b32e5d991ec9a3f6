/*
 * Draws the overlays onto the frame in their sorting order. Gather lets each one write into a
 * shared draw list and joins the indices of all batches into one array, which is loaded once. Draw
 * then walks the batches in that same order, and either draws the next run of indices or hands a
 * camera to the caller's function.
 */
#include "engine/render/pipeline/overlay_pass.h"

#include "engine/core/application.h"
#include "engine/render/overlay.h"
#include "engine/render/pipeline/render_world.h"

namespace hm {

OverlayPass::OverlayPass(TextureCache& textures, FrameStats& stats)
    : textures_(textures),
      stats_(stats),
      stream_(sizeof(Vertex2D), {{2, GL_FLOAT, offsetof(Vertex2D, position)},
                                 {2, GL_FLOAT, offsetof(Vertex2D, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color)}}) {}

void OverlayPass::Draw(Surface& frame, const std::function<void(const Camera&)>& drawCamera) {
    Gather(frame.Size());
    if (list_.Batches().empty()) return;
    stream_.Load(std::as_bytes(std::span(list_.Vertices())), indices_);

    std::size_t firstIndex = 0;
    bool targeted = false;  // Until the first batch, and again after each camera.
    for (const DrawList::Batch& batch : list_.Batches()) {
        if (batch.camera) {
            drawCamera(*batch.camera);
            // The camera may have changed the target and the blending. firstIndex stays where it
            // is, which is right as long as a camera's batch holds no indices of its own.
            targeted = false;
            continue;
        }
        if (!targeted) {
            frame.Target(frame.Whole());
            glEnable(GL_BLEND);
            targeted = true;
        }
        const Paint& paint = batch.paint;
        if (paint.texture) textures_.Bind(*paint.texture);
        Program& program =
            programs_.Use(std::string(paint.texture ? "TEXTURED " : "") + (paint.grayscale ? "GRAYSCALE" : ""));
        program.Set("screenSize", Vec2(frame.Size()));
        program.Set("covering", paint.additive ? 0.0f : 1.0f);

        // Set for every batch, or the clip of the one before would still apply.
        const PixelArea clip = batch.clip ? PixelArea::Of(*batch.clip, frame.Size().y) : frame.Whole();
        glScissor(clip.corner.x, clip.corner.y, clip.size.x, clip.size.y);
        stream_.Draw(firstIndex, batch.indices.size(), stats_);
        firstIndex += batch.indices.size();
    }
}

void OverlayPass::Gather(PixelSize screen) {
    // A copy, so that the registry may change while overlays draw. Null references have to go
    // before the sort, which calls each overlay.
    std::vector<Ref<Overlay>> overlays = Global<RenderWorld>().overlays;
    std::erase(overlays, Ref<Overlay>());
    std::ranges::stable_sort(overlays, {}, [](const Ref<Overlay>& overlay) { return overlay->OverlaySorting(); });

    list_.Clear();
    list_.PushClip({Vec2(0), Vec2(screen)});
    for (const Ref<Overlay>& overlay : overlays) {
        // Checked again, in case drawing one overlay ends another.
        if (overlay) RunGuarded("an overlay", [&] { overlay->DrawOverlay(list_); });
    }
    indices_.clear();
    for (const DrawList::Batch& batch : list_.Batches()) {
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    }
}

}  // namespace hm
