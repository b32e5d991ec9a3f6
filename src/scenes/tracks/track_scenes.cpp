/*
 * Registers the three play scenes, each as a function that builds its whole tree of objects in
 * code. They differ only in the track, which selects the scenery, the camera rig and the road
 * pieces. BuildTrackScene hands results from step to step: the scenery yields the road's material
 * and tile, and the player's object carries the camera, the fireworks and the follower that the
 * road builder and the spawner share.
 */
#include "scenes/tracks/track_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "framework/pools/gameobject_pool.h"
#include "framework/pools/object_pool.h"
#include "gameplay/flow/game_level.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/road/spawn_node.h"
#include "gameplay/scenery/material_animations.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/art/item_art.h"
#include "scenes/cars/player.h"
#include "scenes/tracks/camera_rig.h"
#include "scenes/tracks/item_templates.h"
#include "scenes/tracks/road_templates.h"

namespace hm {
namespace {

/// A burst is out for three seconds, and notes come up to eight a second.
constexpr int hitBursts = 24;

/// The haze along the horizon drifts by a little each frame, and the aurora's curtains shimmer.
void AnimateSky(SceneObject& sky, Art::Track track) {
    // Counted per frame, so the speed goes with the frame rate: at 60 frames a second it comes to
    // 0.036 a second.
    constexpr float hazeDriftPerFrame = 0.0006f;
    constexpr Vec2 shimmerPerSecond{0.045f, 0};
    const auto haze = sky.Find("glow")->Add<DimianUV>();
    haze->SpeedX = hazeDriftPerFrame;
    // The shared material, so the drift shows on everything that draws with it.
    haze->mat = haze->Object().Get<MeshRenderer>()->SharedMaterial();
    if (track == Art::Track::Aurora) sky.Find("sights")->Add<uvAnimation>()->uvAnimationRate = shimmerPerSecond;
}

// Builds the surroundings and returns their parts, as the road is made from the same ones. The
// road material given to the mood changer is the very one that the road pieces use, so a change
// made to it reaches the road as well.
Art::TrackParts BuildScenery(Scene& scene, Art::Track track) {
    const Ref<SceneObject> scenery = scene.Create("Scenery");
    Art::TrackParts parts = Art::BuildTrack(*scenery, track);
    const auto moods = scenery->Add<ChangeSceneColor>();
    moods->mountainMaterial = parts.sceneryMaterial;
    moods->mountainTextures = parts.sceneryTextures;
    moods->roadMaterial = parts.roadMaterial;
    moods->roadTextures = parts.roadTextures;
    // Tinting the city's lit windows or the aurora's pines would drown their colours.
    if (track == Art::Track::Sunset) parts.scenery->Object().Add<Mountain>();
    // The path "world/sky" must exist by now, so this comes after BuildTrack.
    AnimateSky(*scenery->Find("world/sky"), track);
    return parts;
}

// Makes two separate audio sources: one wired to the data manager, the other alone on the object
// "SoundEffect".
void BuildSound(Scene& scene) {
    const Ref<SceneObject> data = scene.Create("DataManager");
    data->Add<DataManager1>()->soundAudioSource = data->Add<AudioSource>();
    scene.Create("SoundEffect")->Add<AudioSource>();
}

// Takes the player because the pooled effects are its own objects, so the player must be built
// first. The 24 bursts follow from eight notes a second times three seconds.
void BuildPools(Scene& scene, const PlayerController& player) {
    scene.Create("GameobjectPool")->Add<GameobjectPool>()->shouldWarmUp = [] { return true; };
    scene.Create("ObjectPool")->Add<ObjectPool>()->startupPools = {{hitBursts, player.cubeps->Object()},
                                                                   {ObjectPool::defaultNum, player.shieldps->Object()}};
}

// The spawner gets the same follower as the road builder, so both go by one and the same car.
void BuildSpawner(Scene& scene, const Ref<RoadFollower>& follower) {
    const auto spawner = scene.Create("SpawnNode")->Add<SpawnNode>();
    spawner->sf = follower;
    spawner->noteContent = scene.Create("noteContent");
    spawner->noteContent->tag = "ObjPool";
}

// The order matters: the road needs the scenery's parts, and the camera, the fireworks, the
// spawner and the pools all need the player.
void BuildTrackScene(Scene& scene, Art::Track track) {
    scene.Create("GameLevel")->Add<GameLevel>();
    BuildSound(scene);
    const Art::TrackParts art = BuildScenery(scene, track);

    const Ref<PlayerController> player = BuildPlayer(scene);
    SceneObject& carrier = player->Object();
    carrier.SetRotation(LookRotation(worldRight));  // As the road will be, when there is one.
    player->CameraTs = BuildCameraRig(carrier, track);
    const Ref<SceneObject> fireworks = carrier.CreateChild("Fireworks");
    AddFireworks(*fireworks, Art::BuildFireworks(*fireworks));

    // BuildPlayer has to have put the follower on the carrier. The road builder comes without one
    // and is completed here.
    const auto follower = carrier.Get<RoadFollower>();
    BuildRoadBuilder(scene, track, art)->follower = follower;
    BuildSpawner(scene, follower);
    BuildPools(scene, *player);
}

}  // namespace

// The templates go first, so that they are in place before any scene that draws on them can be
// built.
void RegisterTrackScenes() {
    RegisterRoadTemplates();
    RegisterItemTemplates();
    RegisterCameraTemplates();

    auto& scenes = Global<SceneManager>();
    scenes.Register("Demo", [](Scene& scene) { BuildTrackScene(scene, Art::Track::Sunset); });
    scenes.Register("Demo_01", [](Scene& scene) { BuildTrackScene(scene, Art::Track::City); });
    scenes.Register("Demo_02", [](Scene& scene) { BuildTrackScene(scene, Art::Track::Aurora); });
}

}  // namespace hm
