/*
 * Runs the start-up as one coroutine: it reports the start, sets the quality, loads the content,
 * shows the splash and loads the home scene behind it. `Awake` first prepares the device settings
 * and hides the picture, and `Start` launches the coroutine. The waits give control back each
 * frame instead of blocking. A new player goes on into the guide song with the splash still up;
 * for others the splash scene is unloaded.
 */
#include "app/splash_scene.h"

#include <cctype>

#include "app/start_up_steps.h"
#include "content/localisation/language_manager.h"
#include "content/resources/resource_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/strings.h"
#include "engine/host/crash_reporter.h"
#include "engine/host/device.h"
#include "engine/host/host_settings.h"
#include "engine/net/web_request.h"
#include "framework/timing/timer.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "scenes/services_root.h"
#include "scenes/splash_picture.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr float openAdWaitSeconds = 5;

bool IsNewPlayer() {
    return DataManager::IsFirstPlayInst() == 0;
}

/// The two letters of a country code, which a line end may follow; anything else, such as the sign-in page of a
/// network, is no answer.
std::optional<std::string> CountryCode(std::string_view answer) {
    const std::string_view code = Trim(answer);
    // Taking `unsigned char` keeps the argument of `isalpha` in its allowed range, and the limit
    // of 128 shuts out letters that a locale may add.
    const auto isLetter = [](unsigned char c) { return c < 128 && std::isalpha(c); };
    if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return std::nullopt;
    return std::string(code);
}

}  // namespace

void BuildSplashScene(Scene& scene) {
    BuildServicesRoot(scene);
    const SplashPicture picture = BuildSplashPicture(scene);
    const auto splash = scene.Create("SplashScene")->Add<SplashScene>();
    // `Awake` already uses `splashRoot`, so these references must be set before the component
    // wakes.
    splash->splashRoot = picture.root;
    splash->loadingSlider = picture.slider;
    splash->loadingText = picture.text;
}

void SplashScene::Awake() {
    ChooseTextureQuality();
    splashRoot->SetActive(false);
    // This is more than a log line: the call also stores the memory class that
    // `ChooseRenderQuality` reads later.
    Log::Info("{}", ClassifyMemory());
    Global<CrashReporter>().Start({.appId = Global<HostSettings>().crashReporterAppId});
}

void SplashScene::Start() {
    StartCoroutine(StartUp());
}

Task SplashScene::StartUp() {
    // The timer runs beside the loading and clears the flag after five seconds, however far the
    // start-up has got.
    Timer::Instance()->AddTimeEvent(
        std::make_shared<TimeEvent>(openAdWaitSeconds, [] { Timer::Instance()->needWaitOpenAd = false; }));
    AnalyticHelper::FireEvent(Event_Type::get_start_app);
    StoreCountryOfLocale();
    AnalyticHelper::FireEvent(Event_Type::gt_ram, {{"user_new", IsNewPlayer()}, {"Memeory", ClassifyMemory()}});
    AnalyticHelper::FireEvent(Event_Type::gt_open, {{"user_new", IsNewPlayer()}});
    RecordFirstPlayDates();
    ChooseRenderQuality();

    co_await LoadContent();
    Log::Info("语言{}{}", Global<Device>().SystemLanguage(), LanguageManager::usedLanguage());

    splashRoot->SetActive(true);
    // The default of 1 gives 0.1 * (1 + 1) = 0.2 seconds; 0 gives the same, and 5 gives 0.6.
    co_await WaitSeconds{0.1 * (1 + std::max(1, waitInSplashSceneInSeconds))};
    loadingText->SetText(LanguageManager::GetValidatedString("loading..."));
    co_await LoadMenu();
}

Task SplashScene::LoadContent() {
    const auto resources = ResourceManager::Instance();
    // The callbacks share ownership of the flag, so one that comes after the coroutine has ended
    // still writes to live memory.
    const auto ready = std::make_shared<bool>(false);
    const auto markReady = [ready] { *ready = true; };

    // The loop below sets the flag back to false with `exchange`, so the signal of this step
    // cannot end the second wait.
    resources->BeginInit(markReady);
    while (!std::exchange(*ready, false)) co_await NextFrame{};

    // Whichever comes first ends the wait: without a configuration group only the queue calls back.
    resources->LoadAllConfig(markReady);
    AnalyticHelper::FireEvent(Event_Type::get_receive_load);
    resources->InitRemote();
    resources->WaitforFinish(markReady);
    while (!*ready) co_await NextFrame{};
}

Task SplashScene::LoadMenu() {
    AnalyticHelper::FireEvent(Event_Type::get_home_load);
    for (const auto loading = Global<SceneManager>().Load(LevelManager::mainSceneName); !loading->isDone;) {
        loadingSlider->SetValue(loading->progress);
        co_await NextFrame{};
    }

    if (IsNewPlayer()) {
        // The splash stays behind the loading board; the level's loader takes it away.
        const auto game = GameManager::Instance();
        game->UserIsFirst = true;
        game->GuideSongID = game->currentSongId;
        game->EnterGame(game->GetSongIdData(), Event_Type::btn_main_play);
    } else {
        splashRoot->SetActive(false);
        LevelManager::unLoadScene(LevelManager::splashSceneName);
    }
}

Task SplashScene::SetCountry() {
    const std::string& url = Global<HostSettings>().countryServiceUrl;
    if (url.empty() || !DataManager::PlayerCountry().empty()) co_return;

    WebRequest request(url);
    request.Send();
    while (!request.IsDone()) co_await NextFrame{};
    const auto country = CountryCode(request.Text());
    // A reply that arrives but holds no code counts as a failure too, and its size is reported in
    // place of an error text.
    if (!country) {
        const std::string error =
            request.Failed() ? request.Error() : fmt::format("No country code in {} bytes", request.Data().size());
        Log::Warning("The country service failed: {}", error);
        co_return AnalyticHelper::FireEvent(Event_Type::getCountry_Failed, {{"err", error}});
    }
    DataManager::SetPlayerCountry(*country);
    AnalyticHelper::FireEvent(Event_Type::getCountry_Success, {{"country_name", *country}});
}

}  // namespace hm
