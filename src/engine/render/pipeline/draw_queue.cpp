/*
 * Copies the geometry for one camera into shared arrays in world space and turns it into sorted
 * batches. View holds the camera's axes and planes, by which meshes are culled; each call that
 * adds geometry closes it as one item with a rank. Sort orders the items and rewrites their
 * indices, so that neighbours of the same material and depth become one batch. Restart has to come
 * before any adding, and Sort before the batches are read.
 */
#include "engine/render/pipeline/draw_queue.h"

#include <tuple>

#include "engine/render/camera.h"

namespace hm {

View::View(const Camera& camera) {
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    // The inverse takes camera space to the world, so its columns are the camera's axes and its
    // position.
    const Mat4 placement = glm::inverse(view);
    right = placement[0];
    up = placement[1];
    forward = placement[2];
    position = placement[3];
    worldToClip = projection * view;
    verticalScale_ = projection[1][1];

    // A point is in sight when x, y and z all lie between -w and w. Each axis gives two planes, w
    // + x and w - x for the first, that are negative outside. They are not normalised, as only the
    // sign counts. The last, w - z, is the far plane, which Sees can leave out.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds, const Mat4& placement, bool beyondFarClip) const {
    const Vec4 centre = placement * Vec4(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // Half the size of the upright box around the turned one: a box with halves of 1, turned by 45
    // degrees about y, reaches 1.41 along x and z.
    const Vec3 reach = glm::abs(Vec3(placement[0])) * half.x + glm::abs(Vec3(placement[1])) * half.y +
                       glm::abs(Vec3(placement[2])) * half.z;
    return std::none_of(planes_.begin(), planes_.end() - (beyondFarClip ? 1 : 0), [&](const Vec4& plane) {
        // Tests the corner that lies furthest inwards, so a box is refused only when it is wholly
        // behind one plane. One just off a corner of the view may still pass, which costs time but
        // loses nothing.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), reach) < 0;
    });
}

float View::HeightAt(const Vec3& point) const {
    // With a perspective of 90 degrees the scale is 1, so a point 10 units ahead gives a height of
    // 20. In an orthographic view w is 1 and the distance drops out.
    return 2 * (worldToClip * Vec4(point, 1)).w / verticalScale_;
}

void DrawQueue::Restart(const Camera& camera) {
    view_.emplace(camera);
    items_.clear();
    seen_.clear();
    vertices_.clear();
    indices_.clear();
    textureMaterials_.clear();
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& placement, const Material& material, Sorting sorting,
                        Color tint) {
    if (mesh.Chunks().empty() || !view_->Sees(mesh.LocalBounds(), placement, material.backdrop)) return;
    const bool needsNormals = material.shader == Shader::Lit || material.shader == Shader::Xray;
    const bool tinted = tint != Colors::white;
    const glm::mat3 turn = NormalMatrix(placement);
    const std::size_t firstIndex = indices_.size();

    for (const Mesh::Chunk& chunk : mesh.Chunks()) {
        // The box of a lone chunk needs no second test after the one for the whole mesh.
        if (mesh.Chunks().size() > 1 && !view_->Sees(chunk.bounds, placement, material.backdrop)) continue;
        // Mesh indices count from the mesh's first vertex. With 40 vertices queued and a chunk
        // that starts at 100, index 105 has to become 45; the shift of -60 wraps around as
        // unsigned, and the addition wraps it back.
        const std::uint32_t shift = static_cast<std::uint32_t>(vertices_.size()) - chunk.firstVertex;
        for (Vertex vertex : std::span(mesh.Vertices()).subspan(chunk.firstVertex, chunk.vertexCount)) {
            vertex.position = placement * Vec4(vertex.position, 1);
            if (needsNormals) vertex.normal = turn * vertex.normal;
            if (tinted) vertex.color = vertex.color.ToColor() * tint;
            vertices_.push_back(vertex);
        }
        for (const std::uint32_t index : std::span(mesh.Indices()).subspan(chunk.firstIndex, chunk.indexCount)) {
            indices_.push_back(index + shift);
        }
    }
    Close(firstIndex, placement * Vec4(mesh.LocalBounds().Centre(), 1), material, sorting);
}

void DrawQueue::AddQuads(std::span<const Vertex> vertices, const Material& material, Sorting sorting) {
    if (vertices.empty()) return;
    const std::size_t firstIndex = indices_.size();
    auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // A quad 0 1 2 3 becomes the triangles 0 1 2 and 0 2 3. Fewer than four vertices at the end
    // get no indices.
    for (; first + 4 <= vertices_.size(); first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Close(firstIndex, vertices.front().position, material, sorting);
}

const Material& DrawQueue::MaterialFor(const TexturePtr& texture) {
    // One material for each texture lets its sprites share a batch, since batches compare
    // materials by address. The map never moves its entries, so the reference holds until the next
    // Restart.
    const auto [entry, added] = textureMaterials_.try_emplace(texture.get());
    if (added) {
        entry->second.blend = Blend::Alpha;
        entry->second.SetMainTexture(texture);
    }
    return entry->second;
}

void DrawQueue::Close(std::size_t firstIndex, const Vec3& centre, const Material& material, Sorting sorting) {
    // Nothing was added, as when every chunk was out of sight.
    if (firstIndex == indices_.size()) return;
    const bool opaque = material.blend == Blend::Opaque;
    const Pass pass = material.backdrop ? (opaque ? Pass::HidingBackdrop : Pass::Backdrop)
                      : opaque          ? Pass::Opaque
                                        : Pass::Blended;

    // Only alpha blending depends on the order; everything else is ranked by material, so that it batches.
    float rank = -glm::dot(centre - view_->position, view_->forward);
    // An alpha item 10 units ahead keeps the rank -10 and so comes before one at -2, the far
    // before the near. Other materials are ranked from 0 in the order in which they first turn up.
    if (material.blend != Blend::Alpha) {
        const auto found = std::ranges::find(seen_, &material);
        rank = static_cast<float>(found - seen_.begin());
        if (found == seen_.end()) seen_.push_back(&material);
    }
    const Batch triangles{&material, static_cast<std::uint32_t>(firstIndex),
                          static_cast<std::uint32_t>(indices_.size() - firstIndex)};
    items_.push_back({pass, sorting, material.blend == Blend::Additive, rank, triangles});
}

void DrawQueue::Sort() {
    std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
        // Relies on the order in which Pass lists its values.
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.sorting != b.sorting)
            return a.pass == Pass::HidingBackdrop ? b.sorting < a.sorting : a.sorting < b.sorting;
        // False sorts before true, so additive items follow the alpha ones of the same sorting.
        return std::tie(a.additive, a.rank) < std::tie(b.additive, b.rank);
    });

    // Each place in the backdrop's painting order gets a depth of its own, the first the far plane's.
    constexpr std::ptrdiff_t backdropDepths = 64;
    constexpr float depthStep = (1 - nearestBackdrop) / backdropDepths;
    backdropPlaces_.clear();
    for (const Item& item : items_) {
        if (item.pass == Pass::HidingBackdrop || item.pass == Pass::Backdrop) backdropPlaces_.push_back(item.sorting);
    }
    std::ranges::sort(backdropPlaces_);
    backdropPlaces_.erase(std::ranges::unique(backdropPlaces_).begin(), backdropPlaces_.end());
    const auto depthOf = [&](const Item& item) {
        if (item.pass != Pass::HidingBackdrop && item.pass != Pass::Backdrop) return 0.0f;
        const auto place = std::ranges::lower_bound(backdropPlaces_, item.sorting) - backdropPlaces_.begin();
        // A step is 2^-18, so the third place lies at 1 - 2 * 2^-18. Places from the 64th on share
        // the last depth, which is still beyond nearestBackdrop.
        return 1 - static_cast<float>(std::min(place, backdropDepths - 1)) * depthStep;
    };

    batches_.clear();
    sortedIndices_.clear();
    for (const Item& item : items_) {
        const Batch& triangles = item.triangles;
        const float depth = depthOf(item);
        if (batches_.empty() || batches_.back().material != triangles.material || batches_.back().depth != depth) {
            batches_.push_back({triangles.material, static_cast<std::uint32_t>(sortedIndices_.size()), 0, depth});
        }
        batches_.back().indexCount += triangles.indexCount;
        const auto first = indices_.begin() + triangles.firstIndex;
        // Copying the indices in sorted order makes each batch one unbroken run, which a single
        // draw call can cover.
        sortedIndices_.insert(sortedIndices_.end(), first, first + triangles.indexCount);
    }
}

}  // namespace hm
