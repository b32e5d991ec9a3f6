/*
 * Turns the bright parts of a picture into a blurred glow and blends it back over the same area. A
 * pick pass fills the first of two smaller surfaces, blur passes go back and forth between them,
 * and a last pass adds the result to the picture. Each step covers its target with one strip of
 * two triangles.
 */
#include "engine/render/pipeline/bloom_pass.h"

namespace hm {

BloomPass::BloomPass(FrameStats& stats) : stats_(stats) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(smooth_, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(smooth_, wrap, GL_CLAMP_TO_EDGE);
}

void BloomPass::Apply(const Bloom& bloom, Surface& picture, const PixelArea& area) {
    if (bloom.intensity <= 0) return;
    // A 1920 by 1080 area at a scale of 0.5 gives 960 by 540. The outer maximum keeps a tiny area
    // from giving a surface without pixels.
    const PixelSize size = glm::max(Vec2(area.size) * std::clamp(bloom.resolutionScale, 0.05f, 1.0f), 1.0f);
    if (!glow_ || glow_->Size() != size) {
        glow_.emplace(size);
        halfBlurred_.emplace(size);
    }
    constexpr Vec4 wholeImage(0, 0, 1, 1);
    const Vec2 glowPixel = 1.0f / Vec2(size);
    const Vec2 share = Vec2(area.size) / Vec2(picture.Size());
    glBindVertexArray(noVertices_);
    glBindSampler(0, smooth_);
    glDisable(GL_BLEND);

    Program& pick = programs_.Use(bloom.antiFlicker ? "PICK FINE" : "PICK");
    pick.Set("region", Vec4(Vec2(area.corner) / Vec2(picture.Size()), share));
    pick.Set("stride", glowPixel * share / 4.0f);
    pick.Set("curve", Vec3(bloom.threshold, std::max(bloom.threshold * bloom.softKnee, 1e-3f), bloom.intensity));
    Cover(picture, *glow_, glow_->Whole());

    Program& blur = programs_.Use(bloom.highQuality ? "BLUR FINE" : "BLUR");
    blur.Set("region", wholeImage);
    // Each round blurs sideways into halfBlurred_ and then upright back into glow_, so the result
    // ends in glow_ whatever the number of rounds.
    for (int round = 0; round < std::clamp(bloom.qualityScale, 1, 4); ++round) {
        blur.Set("stride", Vec2(glowPixel.x * bloom.radius, 0));
        Cover(*glow_, *halfBlurred_, glow_->Whole());
        blur.Set("stride", Vec2(0, glowPixel.y * bloom.radius));
        Cover(*halfBlurred_, *glow_, glow_->Whole());
    }

    // Screen blending: the glow lights up what is dark and leaves the hue of what is bright.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    programs_.Use("ADD").Set("region", wholeImage);
    Cover(*glow_, picture, area);
    // Puts back the blending that the frame sets once at its start and that later cameras and
    // overlays count on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, 0);
}

void BloomPass::Cover(const Surface& from, Surface& to, const PixelArea& area) {
    to.Target(area);
    from.BindTexture();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats_.drawCalls;
    stats_.triangles += 2;
}

}  // namespace hm
