/*
 * Registers nine tool scenes by name, each with a function that fills the scene when it is opened.
 * A builder starts with a ToolStage for the camera, heading, buttons and log, then creates its
 * objects and connects the buttons to their components. The stage is a local helper that ends with
 * the builder, while the nodes and components belong to the scene. A component has to exist before
 * a button can be connected to it, which sets the order within the builders.
 */
#include "scenes/tools/tool_scenes.h"

#include "analysis/analyser/analysis_event_provider.h"
#include "analysis/analyser/vorlantis.h"
#include "analysis/charts/basic_controller.h"
#include "content/audio/sound_effect_manager.h"
#include "devtools/chart_maker/music_maker.h"
#include "devtools/console/settings_debug.h"
#include "devtools/examples/data_controller.h"
#include "devtools/examples/draw_line1.h"
#include "devtools/examples/events_controller.h"
#include "devtools/examples/game_manager_give_up.h"
#include "devtools/examples/probes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/spline/spline_container.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/road/data_manager1.h"
#include "scenes/art/car_art.h"
#include "scenes/tools/tool_stage.h"

namespace hm {
namespace {

/// Draws the spline on its object.
class SplineTrace final : public Component {
    void Update() override {
        // A double, so that piece / pieces is not an integer division. The steps run from 0 to 1,
        // and the last goes from 399/400 to 1.
        constexpr double pieces = 400;
        const auto spline = Object().Get<SplineContainer>();
        // One point makes no curve, so nothing is drawn until the spline has two.
        if (spline->PointCount() < 2) return;
        for (int piece = 0; piece < pieces; ++piece) {
            DebugDraw::Line(spline->Evaluate(piece / pieces).position, spline->Evaluate((piece + 1) / pieces).position,
                            Theme::cyan);
        }
    }
};

// The path is relative to the install folder, so the examples that call this need the song to be
// present there.
AudioClipPtr ExampleSong() {
    return AudioClip::Load(App().Env().installFolder / "content/android/resources/Songs/1001.mp3");
}

// Returns the node so that callers can add their own components beside the audio source and the
// analyser.
Node AddAnalyser(Scene& scene) {
    const Node analyser = scene.Create("Analyser");
    analyser->Add<AudioSource>();
    analyser->Add<Vorlantis>();
    return analyser;
}

void BuildChartMaker(Scene& scene) {
    ToolStage stage(scene, "Chart maker",
                    "Charts every \"Title by Artist.mp3\" in the source folder, adds it to the workbook and moves it "
                    "to the target folder.");
    // Made first, so the button is already in the scene when MusicMaker is added.
    stage.AddButton("Button", "Make the charts");
    const Node maker = AddAnalyser(scene);
    maker->Add<BasicController>();
    maker->Add<MusicMaker>();
}

void BuildCarExample(Scene& scene) {
    constexpr std::array models{"ember", "pipit", "brawler", "zephyr", "dunehopper", "cinder"};
    constexpr std::array colorIds{1};
    ToolStage stage(scene, "Cars", "The log shows the camera's distance from the car.", {4.5f, 2.5f, 6});
    const auto switcher = scene.Create("Cars")->Add<switchCar>();
    switcher->switchButton = stage.AddButton("switchButton", "Next car");
    for (std::size_t place = 0; place < models.size(); ++place) {
        // The slot in the switcher and the local name refer to the same new child. at() checks the
        // range, so cars needs a slot for each of the six models.
        const Node car = switcher->cars.at(place) = switcher->Object().CreateChild(models[place]);
        Art::BuildShowroomCar(*car, models[place], colorIds);
        car->SetLocalScale(Vec3(1));
        // Only the first car starts visible; the others are built but inactive.
        car->SetActive(place == 0);
    }
    // The camera is given the parent of all the cars, which stays the same object whichever model
    // is shown.
    stage.camera->Object().Add<cameratest>()->car = switcher->Object();
}

void BuildJumpExample(Scene& scene) {
    const ToolStage stage(scene, "Jump", "Press E.");
    const Node cube = MakeCube(scene.Create("cube"), Theme::magenta);
    cube->SetLocalPosition({-2, 0, 2});
    // The component is handed the very object it sits on.
    cube->Add<Jump>()->cube = cube;
}

void BuildHelixExample(Scene& scene) {
    ToolStage stage(scene, "Helix", "A spline laid from segments of time and angle.", {7, 6, -12}, {0, 0, 8});
    const Node helix = scene.Create("Helix");
    // The container has to be on the object for SplineTrace, which fetches it from there at each
    // update.
    helix->Add<SplineContainer>();
    helix->Add<SplineTrace>();
    const auto line = helix->Add<DrawLine1>();
    // Adds six segments that join in time, from {0, 0.5, 0, 72} to {2.5, 3, 0, 72}. Each covers
    // half a unit of time and the same angles, 0 to 72.
    for (float turn = 0; turn < 6; ++turn) line->Segments.push_back({turn / 2, (turn + 1) / 2, 0, 72});
    stage.AddButton("Refresh", "Lay the helix", line, &DrawLine1::Refresh);
}

void BuildHitSoundExample(Scene& scene) {
    ToolStage stage(scene, "Hit sounds", "The first button steps through the seven sounds of a hit.");
    scene.Create("SoundEffectManager")->Add<SoundEffectManager>();
    const Node player = scene.Create("SoundEffect");
    player->Add<AudioSource>();
    const auto sounds = player->Add<DataManager1>();
    // The caption is left empty and the component sits on the button itself, unlike the button
    // below, which calls a separate object.
    stage.AddButton("switchBtn", "")->Object().Add<SwitchSoundEffect>();
    stage.AddButton("play", "Play it", sounds, &DataManager1::PlaySound);
}

void BuildPoolBenchmark(Scene& scene) {
    ToolStage stage(scene, "Object pool", "Each run logs the seconds that its 500 frames took.", {0, 0, -120});
    scene.Create("GameobjectPool")->Add<GameobjectPool>();
    const auto benchmark = scene.Create("Benchmark")->Add<GameManager_GiveUp>();
    // Made as a template and not as an object of the scene. Both buttons use the same benchmark
    // and so the same template, which keeps the two timings comparable.
    benchmark->testObject = MakeCube(scene.CreateTemplate("testObject"), Theme::cyan);
    stage.AddButton("TestOfOP", "With the pool", benchmark, &GameManager_GiveUp::TestOfOP);
    stage.AddButton("TestOfNotOP", "Without it", benchmark, &GameManager_GiveUp::TestOfNotOP);
}

void BuildEventsExample(Scene& scene) {
    const ToolStage stage(scene, "Analysis events", "The left cube follows the beats, the right one the half beats.",
                          {0, 1.5f, -4.5f});
    const Node analyser = AddAnalyser(scene);
    // The provider shares the analyser's object with the controller that is added next.
    analyser->Add<AnalysisEventProvider>();
    const auto example = analyser->Add<EventsController>();
    example->audioClip = ExampleSong();
    example->cube1Transform = MakeCube(scene.Create("cube1"), Theme::magenta);
    example->cube2Transform = MakeCube(scene.Create("cube2"), Theme::cyan);
    // The cubes are 1 wide and their centres 1.4 apart, which leaves 0.4 between them.
    example->cube1Transform->SetLocalPosition({-0.7f, 0, 0});
    example->cube2Transform->SetLocalPosition({0.7f, 0, 0});
}

void BuildDataExample(Scene& scene) {
    const ToolStage stage(scene, "Analysis data",
                          "The low band in black, its onsets in red, beats in white and section changes in yellow.",
                          {50, 40, -170}, {50, 40, 0});
    // Replaces the ink background of the stage, against which a band drawn in black would be hard
    // to see.
    stage.camera->backgroundColor = Theme::line;
    AddAnalyser(scene)->Add<DataController>()->audioClip = ExampleSong();
}

void BuildClearDataExample(Scene& scene) {
    ToolStage stage(scene, "Clear saved data", "After a \"No\", holding four fingers down for 3.5 seconds asks again.");
    const auto debug = stage.canvas->Add<SettingsDebug>();
    debug->allowDebug = true;
    debug->build = SettingsDebug::Build::Debug;
    // Finds the text inside a button, so that the component can change the caption as its state
    // changes.
    const auto captionOf = [](Node button) { return button->Find("Text")->Get<Text>(); };

    stage.AddButton("start", "Ask", debug, &SettingsDebug::StartCheckingPrefsClear);
    stage.AddButton("stop", "Stop watching for fingers", debug, &SettingsDebug::StopCheckingPrefsClear);
    debug->enableDisableGUIButtonText =
        captionOf(stage.AddButton("gui", "GUI: on", debug, &SettingsDebug::EnableDisableGUI));
    debug->detectLeaksButtonText =
        captionOf(stage.AddButton("leaks", "ENABLE DetectLeaks", debug, &SettingsDebug::EnableDisableDetectLeaks));
    // Starts hidden, in keeping with the button above, whose caption offers to enable it.
    debug->detectLeaks = Kit::Hidden(scene.Create("detectLeaks"));
    debug->prefsClearedObj = Kit::Value(stage.canvas, "prefsClearedObj", At::MiddleBand(0, 80), "Cleared")->Object();

    const Node popup = debug->popupObj =
        Kit::Panel(stage.canvas, "popupObj", At::Centre({860, 340}, {0, -200}))->Object();
    Kit::Value(popup, "question", At::TopBand(50, 80, 40), "Delete all of the player's progress?");
    // The answers belong to the popup and not to the stage's column, so they are connected by hand
    // instead of through AddButton. Each is 370 wide and 40 from its edge, which leaves 860 - 2 *
    // 410 = 40 between them.
    ToolKit::Push(popup, "PopupNo", At::BottomLeft({40, 40}, {370, 100}), "No")
        ->onClick.Connect(debug.Get(), &SettingsDebug::PopupNo);
    ToolKit::Push(popup, "PopupOk", At::BottomRight({40, 40}, {370, 100}), "Delete")
        ->onClick.Connect(debug.Get(), &SettingsDebug::PopupOk);
}

}  // namespace

// Hands over the functions without calling them, so no scene is built here. The first argument is
// the name that a scene is opened by, so changing one breaks whatever opens it.
void RegisterToolScenes() {
    auto& scenes = Global<SceneManager>();
    scenes.Register("ChartMaker", BuildChartMaker);
    scenes.Register("PoolBenchmark", BuildPoolBenchmark);
    scenes.Register("CarExample", BuildCarExample);
    scenes.Register("JumpExample", BuildJumpExample);
    scenes.Register("HelixExample", BuildHelixExample);
    scenes.Register("HitSoundExample", BuildHitSoundExample);
    scenes.Register("EventsExample", BuildEventsExample);
    scenes.Register("DataExample", BuildDataExample);
    scenes.Register("ClearDataExample", BuildClearDataExample);
}

}  // namespace hm
