/*
 * Draws one camera's view into an area of a surface. The drawables on its layers submit their
 * geometry to a queue, which sorts it into batches; these are drawn from one vertex stream, each
 * with the GL state and uniforms that its material calls for. Where smooth edges are wanted, all
 * this happens on a multisampled surface, which is resolved into the target at the end.
 */
#include "engine/render/pipeline/camera_pass.h"

#include "engine/core/application.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/pipeline/render_world.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

constexpr std::size_t keptMultisampledSurfaces = 2;
/// Grid lines are a pixel wide on a viewport this high, and grow with a higher one.
constexpr float gridReferenceHeight = 900;

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Fog over a texture costs every pixel, so only an opaque surface that the fog reaches pays for it.
std::string SwitchesFor(Shader shader, bool textured, bool fogged) {
    // A textured Lit material in fog gives "TEXTURED FOGGED LIT"; without a texture, fog adds no
    // switch.
    std::string switches = textured ? "TEXTURED " : "";
    if (textured && fogged) switches += "FOGGED ";
    switch (shader) {
        case Shader::Lit: return switches + "LIT";
        case Shader::Grid: return switches + "GRID";
        case Shader::Xray: return switches + "XRAY";
        case Shader::Grayscale: return switches + "GRAYSCALE";
        case Shader::Unlit: break;
    }
    return switches;
}

Color TintOf(const Material& material) {
    const float intensity = material.GetFloat("_Intensity", 1);
    Color tint = material.GetColor("_Color") * Color{intensity, intensity, intensity, 1};
    // The doubling makes a half grey _TintColor neutral, as 0.5 times 2 is 1. Alpha is not
    // doubled.
    if (const auto extra = material.FindColor("_TintColor")) tint = tint * *extra * Color{2, 2, 2, 1};
    return material.shader == Shader::Xray ? tint * material.GetColor("_GhostColor") : tint;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ClearFor(const Camera& camera) {
    if (camera.clear == Camera::Clear::Nothing) return;
    // Premultiplies the colour, as the blend function expects: a red of 1 at an alpha of 0.5
    // clears to a red of 0.5.
    const Color background = camera.backgroundColor.WithAlpha(1) * camera.backgroundColor.a;
    glClearColor(background.r, background.g, background.b, background.a);
    // Clearing obeys the depth mask, which a blended batch drawn earlier leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

CameraPass::CameraPass(TextureCache& textures, FrameStats& stats)
    : textures_(textures),
      stats_(stats),
      software_(GlContext::IsSoftware()),
      stream_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                               {3, GL_FLOAT, offsetof(Vertex, normal)}}) {}

void CameraPass::Draw(const Camera& camera, Surface& target, const PixelArea& area) {
    // Comes first, because MultisampledFor asks whether the queue holds any batches.
    Gather(camera);
    Surface* multisampled = MultisampledFor(camera, target.Size());
    (multisampled ? *multisampled : target).TargetWithDepth(area);
    ClearFor(camera);
    // An empty queue gets no multisampled surface, so the clear has already reached the target and
    // there is nothing to resolve.
    if (queue_.Batches().empty()) return;

    // The farthest backdrop lies at depth 1, the very value that a cleared buffer holds by
    // default, so an equal depth has to pass.
    glDepthFunc(GL_LEQUAL);
    stream_.Load(std::as_bytes(std::span(queue_.Vertices())), queue_.Indices());
    for (const DrawQueue::Batch& batch : queue_.Batches()) {
        UseMaterial(*batch.material, batch.depth, camera, area.size.y);
        stream_.Draw(batch.firstIndex, batch.indexCount, stats_);
    }
    // Bloom and the overlays draw flat shapes and do not switch these off themselves.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (multisampled) multisampled->ResolveTo(target, area);
}

void CameraPass::Gather(const Camera& camera) {
    queue_.Restart(camera);
    for (const Ref<Drawable>& drawable : Global<RenderWorld>().Drawables()) {
        if (drawable && (camera.cullingMask & Camera::LayerBit(drawable->Object().layer))) drawable->Submit(queue_);
    }
    if (Camera::Main().Get() == &camera) Global<DebugDraw>().Submit(queue_);
    queue_.Sort();
}

Surface* CameraPass::MultisampledFor(const Camera& camera, PixelSize size) {
    const int requested = camera.targetTexture ? camera.targetTexture->antiAliasing : 0;
    // A count asked for by the target texture wins, even on a software context; the quality
    // setting applies only without one.
    const int samples = requested > 0 ? requested : software_ ? 1 : Global<QualitySettings>().antiAliasing;
    // Flat views show upright pictures, whose edges gain nothing.
    if (samples <= 1 || camera.clear != Camera::Clear::Color || camera.projection != Camera::Projection::Perspective ||
        queue_.Batches().empty()) {
        return nullptr;
    }
    for (auto& [count, surface] : multisampled_) {
        if (count == samples && surface.Size() == size) return &surface;
    }
    // The surface made first goes, even if it was used last. The pointer given out holds only
    // until the next call, since the vector may move its elements.
    if (multisampled_.size() == keptMultisampledSurfaces) multisampled_.erase(multisampled_.begin());
    return &multisampled_.emplace_back(samples, Surface(size, samples)).second;
}

// Sets each of its switches for every batch, because the batch before may have left any of them
// the other way.
void CameraPass::UseMaterial(const Material& material, float depth, const Camera& camera, int viewportHeight) {
    // The X-ray is see-through whatever material it was put on.
    const Blend blend = material.shader == Shader::Xray ? Blend::Additive : material.blend;
    const bool opaque = blend == Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    Switch(GL_CULL_FACE, opaque && !material.twoSided);
    Switch(GL_DEPTH_TEST, material.depthTested);
    // Blended surfaces are tested against depth but do not write it, so they never hide what is
    // drawn after them.
    glDepthMask(opaque && material.depthTested);
    if (material.backdrop) {
        // An empty range puts every pixel of the backdrop at the depth that the queue chose,
        // however far away its geometry is.
        glDepthRangef(depth, depth);
    } else {
        glDepthRangef(0, DrawQueue::nearestBackdrop);
    }

    const TexturePtr texture = material.MainTexture();
    if (texture) textures_.Bind(*texture);

    const View& eye = queue_.Eye();
    const Fog* fog = material.fog && camera.fog ? &*camera.fog : nullptr;
    // Negates the clip space y, so 0.5 becomes -0.5. This also reverses the winding on the screen,
    // by which face culling judges.
    Mat4 upsideDown(1);
    upsideDown[1][1] = -1;

    Program& program = programs_.Use(SwitchesFor(material.shader, texture != nullptr, fog && opaque));
    program.Set("worldToClip", upsideDown * eye.worldToClip);
    program.Set("eye", eye.position);
    program.Set("eyeRight", eye.right);
    // The light comes over the viewer's left shoulder, so that a model looks its best from every side.
    program.Set("keyLight", Normalized(worldUp * 0.7f - eye.forward * 0.6f - eye.right * 0.4f));
    program.Set("tint", ToVec4(TintOf(material)));
    program.Set("uvOffset", material.MainTextureOffset());
    program.Set("fogColor", fog ? Vec3(ToVec4(fog->color)) : Vec3(0));
    // The second number is the inverse of the fog's length: from 10 to 60 it is 0.02. The maximum
    // avoids a division by zero when both ends meet.
    program.Set("fogRange", fog ? Vec2(fog->start, 1 / std::max(fog->end - fog->start, 1e-3f)) : Vec2(0));
    // Alpha and additive materials share one blend function, so the program has to tell them
    // apart: opaque gives (0, 1), alpha (1, 1) and additive (1, 0).
    program.Set("blending", Vec2(!opaque, blend != Blend::Additive));
    program.Set("backdrop", material.backdrop ? 1.0f : 0.0f);
    const float sinkDepth = material.GetFloat("_SinkDepth");
    program.Set("sinking", Vec2(sinkDepth > 0, eye.position.y - sinkDepth));
    program.Set("sheen", material.shader == Shader::Xray ? material.GetFloat("_Pow", 1) : material.GetFloat("_Gloss"));
    if (material.shader == Shader::Grid) {
        program.Set("lineColor", Vec3(ToVec4(material.GetColor("_LineColor"))));
        program.Set("linePixels", std::max(1.0f, static_cast<float>(viewportHeight) / gridReferenceHeight));
    }
}

}  // namespace hm
