/*
 * Builds a track's surroundings, dresses the play camera for them and makes the stars for the
 * start of a run. BuildTrack leaves a Weather component behind that shares the scenery material
 * with the caller. Swapping that material's main texture is the signal for a new mood: Weather
 * looks the texture up and fades the ground and the sky towards the mood at the same index.
 */
#include "scenes/art/track_art.h"

#include "engine/core/time.h"
#include "engine/render/effects/bloom.h"
#include "scenes/art/common/emitters.h"
#include "scenes/art/layers.h"
#include "scenes/art/world/landscape.h"
#include "scenes/art/world/road_surface.h"
#include "scenes/art/world/sky.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

// At 60 frames a second each frame closes 3 / 60 = 5 per cent of the gap that is left, so about 5
// per cent of it remains after a second.
constexpr float moodChangePerSecond = 3;
constexpr float gridBrightness = 0.5f;

/// Keeps the sky and the ground in the mood of the scenery, and the sky in proportion to the main camera's view.
class Weather final : public Component {
public:
    struct Tint {
        MaterialPtr material;
        const char* property;
        Color Mood::*color;
        float brightness;
    };

    Weather(Track track, TrackParts parts, std::vector<Tint> tints, Ref<SceneObject> sky)
        : track_(track), parts_(std::move(parts)), tints_(std::move(tints)), sky_(std::move(sky)) {
        // A share of 1 sets the first mood at once, which also gives the ground its first line
        // colour.
        Approach(MoodsOf(track).front(), 1);
    }

    void LateUpdate() override {
        // The index also fits the moods, because BuildTrack pushes one texture for each mood in
        // order. A texture that is not in the list leaves the colours as they are.
        const auto shown = std::ranges::find(parts_.sceneryTextures, parts_.sceneryMaterial->MainTexture());
        if (shown != parts_.sceneryTextures.end()) {
            Approach(MoodsOf(track_).at(shown - parts_.sceneryTextures.begin()), moodChangePerSecond * Time::Delta());
        }
        // A narrow view shows only a strip of sky, which the sun would fill.
        if (const Ref<Camera> camera = Camera::Main()) {
            // 30 degrees give 0.36, 45 give 0.68 and 60 give 1.
            const float size = Lerp(0.36f, 1.0f, InverseLerp(30, 60, camera->fieldOfView));
            sky_->SetLocalScale({1, size, size});
        }
    }

private:
    void Approach(const Mood& mood, float share) {
        for (const Tint& tint : tints_) {
            const Color wanted = Scaled(mood.*tint.color, tint.brightness);
            tint.material->SetColor(tint.property, Lerp(tint.material->GetColor(tint.property), wanted, share));
        }
    }

    Track track_;
    TrackParts parts_;
    std::vector<Tint> tints_;
    Ref<SceneObject> sky_;
};

Ref<MeshRenderer> AddEndless(SceneObject& root, const MeshPtr& mesh, MaterialPtr material, float repeatLength,
                             int order) {
    const Ref<MeshRenderer> renderer = AddMesh(root, mesh->Name(), mesh, std::move(material));
    renderer->followsCamera = true;
    renderer->repeatLength = repeatLength;
    renderer->sorting.order = order;
    return renderer;
}

}  // namespace

TrackParts BuildTrack(SceneObject& root, Track track) {
    TrackParts parts;
    for (const Mood& mood : MoodsOf(track)) {
        parts.roadTextures.push_back(RoadTexture(mood));
        parts.sceneryTextures.push_back(SceneryTexture(track, mood));
    }
    // With 10 tiles to a piece on the sunset track and 30 on the others, a piece of 60 units shows
    // 20 repeats of 3 units or 30 of 2.
    parts.roadTile = RoadTile(track == Track::Sunset ? 2 : 1);
    parts.roadMaterial = Material::Create("road");
    parts.roadMaterial->SetMainTexture(parts.roadTextures.front());
    parts.sceneryMaterial = BackdropMaterial("Car_shan_02", Shader::Unlit, Blend::Opaque);
    parts.sceneryMaterial->SetMainTexture(parts.sceneryTextures.front());
    parts.sceneryMaterial->SetFloat("_SinkDepth", groundDepth);

    SceneObject& world = ChildAt(root, "world");
    world.layer = Layer::track;
    const MaterialPtr ground = BackdropMaterial("ground", Shader::Grid, Blend::Opaque);
    AddEndless(world, GroundMesh(), ground, groundRepeat, groundOrder);
    parts.scenery = AddEndless(world, SceneryMesh(track), parts.sceneryMaterial, sceneryRepeat, sceneryOrder);

    SceneObject& sky = ChildAt(world, "sky");
    const std::vector<SkyLayer> layers = SkyOf(track, SkyMotion::Drifting);
    const std::vector<Ref<MeshRenderer>> coats = AddSky(sky, layers, MoodsOf(track).front());
    std::vector<Weather::Tint> tints{{ground, "_LineColor", &Mood::ridge, gridBrightness}};
    // Relies on AddSky returning one renderer for each layer, in the same order. Layers without a
    // tint keep their colour through all moods.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].tint) tints.push_back({coats[i]->SharedMaterial(), "_Color", layers[i].tint, 1});
    }
    // Weather gets a copy of `parts`, but the copy points to the same scenery material, which is
    // how it notices a swap. Add it last, when the textures and the tints are complete.
    world.Add<Weather>(track, parts, std::move(tints), sky);
    return parts;
}

void DressPlayCamera(Camera& camera, Track track) {
    camera.backgroundColor = Theme::ink;
    // The fog is complete where the far plane cuts, so things come into view in the haze colour
    // and don't pop up.
    camera.fog = Fog{HazeOf(track), 20, sightRange};
    camera.nearClip = 0.3f;
    camera.farClip = sightRange;
    camera.cullingMask = Camera::LayerBit(0) | Camera::LayerBit(Layer::track);
    camera.Object().GetOrAdd<Bloom>();
}

// Places and sizes are divided by the scale, so the field spans 44 x 12 on each track: at 0.04 a
// star placed at 550 shows at 22.
void BuildSlidingStars(SceneObject& root, Track track) {
    const float scale = track == Track::Sunset ? 0.04f : track == Track::City ? 15 : 1;
    Scatter scatter(9);
    MeshBuilder stars;
    for (int i = 0; i < 12; ++i) {
        const Vec3 place = Vec3(scatter.Between(-22, 22), scatter.Between(-4, 8), 0) / scale;
        const float size = scatter.Between(0.2f, 0.45f) / scale;
        // Two four-sided rings, each squeezed to a fifth along the other's long axis, cross into a
        // four-pointed star.
        AddRing(stars, place, worldUp, worldRight * 0.2f, 0, size, Theme::text, Theme::text.WithAlpha(0), 4);
        AddRing(stars, place, worldUp * 0.2f, worldRight, 0, size, Theme::text, Theme::text.WithAlpha(0), 4);
    }
    const MaterialPtr light = BackdropMaterial("stars", Shader::Unlit, Blend::Additive);
    light->fog = false;
    const Ref<MeshRenderer> renderer = AddMesh(root, "stars", stars.Build("stars"), light);
    renderer->Object().layer = Layer::track;
    renderer->sorting.order = 1;
}

}  // namespace hm::Art
