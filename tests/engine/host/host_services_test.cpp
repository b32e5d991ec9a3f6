#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/host/desktop/desktop_device.h"
#include "engine/host/desktop/file_analytics.h"
#include "engine/host/desktop/file_crash_reporter.h"
#include "engine/host/desktop/file_event_analytics.h"
#include "engine/host/desktop/file_notification_center.h"
#include "engine/host/host_settings.h"
#include "engine/host/music_library.h"
#include "engine/storage/files.h"
#include "support/test_app.h"

namespace hm {

// Outside the unnamed namespace, so that a backtrace can name it.
[[gnu::noinline]] int CrashOnPurpose() {
    // The addition after the call keeps it from being a tail call, so this function's frame is
    // still on the stack when the signal arrives.
    return std::raise(SIGSEGV) + 1;
}

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A failed assertion here leaves only this helper; the calling test goes on.
void Write(const std::filesystem::path& file, std::string_view text) {
    ASSERT_FALSE(WriteFileAtomically(file, text));
}

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
    // Encoding and modifier suffixes are dropped, "C" counts as American English, and a locale
    // without a region gives an empty country.
    const struct {
        std::string posix, language, country;
    } cases[] = {
        {"pt_BR.UTF-8", "Portuguese", "BR"},   {"de_DE@euro", "German", "DE"},
        {"C.UTF-8", "English", "US"},          {"zh_CN", "ChineseSimplified", "CN"},
        {"zh_TW", "ChineseTraditional", "TW"}, {"zh", "Chinese", ""},
        {"id_ID", "Indonesian", "ID"},         {"qq", "Unknown", ""},
    };
    for (const auto& [posix, language, country] : cases) {
        const Device device{.locale = LanguageTag(posix)};
        EXPECT_EQ(device.SystemLanguage(), language) << posix;
        EXPECT_EQ(device.Country(), country) << posix;
    }
}

TEST(HostSettings, ReadsKnownTextsAndRefusesAnythingElse) {
    const TempFolder folder;
    const auto file = folder.Path() / "settings.json";
    EXPECT_THROW(HostSettings::Load(file), std::runtime_error);
    // Each text breaks another rule: no content, broken JSON, not an object, a value of the wrong
    // type, and a key that differs from the known one only in case.
    for (const char* text : {"", "{", "[]", R"({"privacyUrl": 1})", R"({"privacyURL": ""})"}) {
        Write(file, text);
        EXPECT_THROW(HostSettings::Load(file), std::runtime_error) << text;
    }
    Write(file, R"({"privacyUrl": "https://example.org"})");
    EXPECT_EQ(HostSettings::Load(file).privacyUrl, "https://example.org");
}

TEST(MusicLibrary, ListsAudioFilesInSubfoldersOncePermitted) {
    const TempFolder folder;
    // Only the first two may be listed: the extension matches in either case, but a hidden folder
    // is skipped and a folder named like a sound is no sound.
    for (const char* name : {"b.MP3", "album/a.flac", "cover.png", ".trash/c.mp3", "folder.ogg/notes.txt"}) {
        Write(folder.Path() / name, "");
    }
    // Points back at its own parent, so a search that followed links would list files again or
    // never end.
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "loop");

    MusicLibrary library;
    library.folder = folder.Path();
    library.permission = MusicPermission::NotAsked;
    library.newclip();
    EXPECT_EQ(library.listcount(), 0);

    library.myRequestPersmission();
    // The list is a snapshot and has to be built again after permission is given.
    library.newclip();
    ASSERT_EQ(library.listcount(), 2);
    EXPECT_EQ(library.getMusic(0), folder.Path() / "album/a.flac");
    EXPECT_EQ(library.getMusic(1), folder.Path() / "b.MP3");
}

/// Each record of a journal as "event-or-type properties".
std::vector<std::string> Records(const std::filesystem::path& file) {
    std::vector<std::string> records;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const auto json = nlohmann::json::parse(line);
        // The fallback is evaluated even when "event" is present, so each record must have a
        // "type". Properties are dumped in alphabetical order of their keys, whatever order they
        // were set in.
        records.push_back(json.value("event", json.at("type").get<std::string>()) + ' ' + json.at("properties").dump());
    }
    return records;
}

TEST(EventAnalytics, HonoursSuperPropertiesTheSwitchAndWhatIsMeantOnce) {
    TestApp app;
    std::string deviceId;
    {
        FileEventAnalytics service;
        deviceId = service.DeviceId();
        // What is sent while tracking is off is not recorded and does not use up the "once"
        // either: the same calls succeed after the switch.
        service.EnableTracking(false);
        service.TrackFirst("active", {});
        service.UserSetOnce({{"channel", "off"}});

        service.EnableTracking(true);
        service.TrackFirst("active", {});
        service.UserSetOnce({{"channel", "a"}});
        service.UserSet({{"stars", 1}});
        service.SetSuperProperties({{"ram", 4096}, {"page", "none"}});
        // The event's own "page" wins over the super property of that name, while "ram" is added.
        service.Track("finish", {{"page", "main"}, {"time", 0.3f}});
    }
    app.Restart();
    FileEventAnalytics service;
    service.TrackFirst("active", {});
    // "channel" was set once before the restart and "stars" by UserSet, so only "new" is left to
    // record.
    service.UserSetOnce({{"channel", "b"}, {"stars", 2}, {"new", true}});

    EXPECT_EQ(service.DeviceId(), deviceId);
    EXPECT_THAT(Records(app.DataFolder() / "analytics/events.jsonl"),
                ElementsAre("active {}", R"(user_set_once {"channel":"a"})", R"(user_set {"stars":1})",
                            R"(finish {"page":"main","ram":4096,"time":0.3})", R"(user_set_once {"new":true})"));
}

TEST(UsageAnalytics, TheFileStaysSmallAndReadable) {
    TestApp app;
    FileUsageAnalytics service;
    // Thirty texts of a tenth of the limit come to three times what the file may hold, so older
    // records must give way.
    for (int i = 0; i < 30; ++i) service.Event("big", {{"text", std::string(Journal::limitBytes / 10, 'x')}});
    // The byte \xff is not valid UTF-8 and is replaced by U+FFFD, so the line still parses as
    // JSON.
    service.Event("last", ToTexts({{"name", "not \xff UTF-8"}, {"new", true}}));

    const auto file = app.DataFolder() / "analytics/usage.jsonl";
    EXPECT_LE(std::filesystem::file_size(file), Journal::limitBytes);
    EXPECT_EQ(Records(file).back(), "last {\"name\":\"not \uFFFD UTF-8\",\"new\":\"True\"}");
}

TEST(NotificationCenter, TheScheduleSurvivesRestartsWithoutDuplicates) {
    TestApp app;
    const auto start = app.now;
    // Both rounds schedule the same plan, as an app does at each start; the second must replace
    // the first, not add to it.
    for (const char* title : {"first run", "second run"}) {
        FileNotificationCenter center;
        EXPECT_EQ(center.Status(0), NotificationStatus::Unknown);
        center.Schedule({.title = "missed", .fireTime = start + 1h}, "daily");
        center.Schedule({.title = title, .fireTime = start + 3h}, "daily");
        center.Cancel(center.Schedule({.title = "cancelled", .fireTime = start + 4h}, "daily"));
    }

    // One hour past "missed", which came due while no center was running and is not delivered
    // late.
    app.now = start + 2h;
    FileNotificationCenter center;
    std::vector<std::string> titles;
    center.received.ConnectForever([&](const auto& due) { titles.push_back(due.notification.title); });
    const int id = center.Schedule({.title = "late", .fireTime = start + 5h}, "daily");
    center.DeliverDue();
    EXPECT_EQ(center.Status(id), NotificationStatus::Scheduled);

    app.now = start + 5h;
    // Delivers those due at 3h and at exactly 5h; the second call finds nothing left.
    center.DeliverDue();
    center.DeliverDue();
    EXPECT_THAT(titles, ElementsAre("second run", "late"));
    EXPECT_EQ(center.Status(id), NotificationStatus::Delivered);
    // Cancelling forgets a delivered notification as well.
    center.Cancel(id);
    EXPECT_EQ(center.Status(id), NotificationStatus::Unknown);
}

std::string ReportOfCrash(const std::function<void()>& crash) {
    TestApp app;
    FileCrashReporter reporter;
    reporter.Start({.appId = "0123456789"});
    // The crash happens in a child process, and the parent then reads the report it left in the
    // shared data folder. The noexcept lambda turns an escaping exception into std::terminate,
    // before the test framework could catch it.
    EXPECT_DEATH([&]() noexcept { crash(); }(), "");
    const std::filesystem::directory_iterator report(app.DataFolder() / "crashes");
    // An empty folder gives an empty text, which then fails the caller's matchers instead of
    // dereferencing the end.
    return report == end(report) ? "" : *ReadFile(*report);
}

TEST(CrashReporterDeathTest, ACrashInAChildProcessLeavesAReadableReport) {
    EXPECT_THAT(ReportOfCrash(CrashOnPurpose),
                AllOf(HasSubstr("0123456789"), HasSubstr("Segmentation fault"), HasSubstr("CrashOnPurpose")));
    EXPECT_THAT(ReportOfCrash([] { throw std::runtime_error("out of road"); }),
                AllOf(HasSubstr("Uncaught exception: out of road"), HasSubstr("Backtrace")));
}

}  // namespace
}  // namespace hm
