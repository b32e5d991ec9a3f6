#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/sorting.h"

namespace hm {

class Camera;

/// What a drawable may want to know of the camera that draws it.
struct View {
    explicit View(const Camera& camera);

    /// Whether any of a box, given in the space that `placement` takes to the world, may be in sight.
    bool Sees(const Bounds& bounds, const Mat4& placement, bool beyondFarClip = false) const;
    /// The height of the view in world units, at the distance of `point`.
    float HeightAt(const Vec3& point) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;

private:
    float verticalScale_;
    std::array<Vec4, 6> planes_;  // Facing inwards; the far one is last.
};

/// Collects what one camera sees, in world space, and sorts it into as few draw calls as it can.
class DrawQueue {
public:
    struct Batch {
        const Material* material = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// For a backdrop, the depth that it lies at: the later it is painted, the nearer, within a hair of the far
        /// plane. Everything else lies in front of all of them.
        float depth = 0;
    };

    /// The depths of the backdrops lie beyond this, and those of all else within it.
    static constexpr float nearestBackdrop = 1 - 0x1p-12f;

    /// Empties the queue for a camera, keeping its memory.
    void Restart(const Camera& camera);

    const View& Eye() const { return view_.value(); }

    /// Adds the chunks of the mesh that are in sight. Materials must outlive the frame.
    void AddMesh(const Mesh& mesh, const Mat4& placement, const Material& material, Sorting sorting,
                 Color tint = Colors::white);
    /// Four vertices in world space for each quad, in order around it.
    void AddQuads(std::span<const Vertex> vertices, const Material& material, Sorting sorting);
    /// A blended, unlit material that shows a texture: for sprites and texts in the world.
    const Material& MaterialFor(const TexturePtr& texture);

    /// Opaque things first, then the backdrop, then what is blended. The opaque parts of the backdrop come first in
    /// it, the latest painted first, so that what they hide of the earlier parts is never drawn: each part's depth
    /// keeps it behind those painted after it.
    void Sort();
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return sortedIndices_; }

private:
    enum class Pass { Opaque, HidingBackdrop, Backdrop, Blended };

    struct Item {
        Pass pass;
        Sorting sorting;
        bool additive;
        float rank;
        Batch triangles;
    };

    /// Makes an item of the indices from `firstIndex` on.
    void Close(std::size_t firstIndex, const Vec3& centre, const Material& material, Sorting sorting);

    std::optional<View> view_;
    std::vector<Item> items_;
    std::vector<const Material*> seen_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> sortedIndices_;
    std::vector<Batch> batches_;
    std::vector<Sorting> backdropPlaces_;
    std::map<const Texture*, Material> textureMaterials_;
};

}  // namespace hm
