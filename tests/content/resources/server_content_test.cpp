/*
 * Runs the resource code against real HTTP answers and checks what is requested, what stays on
 * disk and what a restart then loads. Publish gives both servers the same content, and a test then
 * replaces single answers of the scripted one, so such changes come after Publish. StartUp goes as
 * far as the background downloads, while Check stops after the listings and so leaves a file
 * listed but not yet fetched. Game time advances by frameSeconds while the servers answer in real
 * time, so timeouts are tested by raising frameSeconds for a while.
 */
#include <fstream>

#include "content/resources/download_signals.h"
#include "content/resources/resmgr_native.h"
#include "data/songs/song_data_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/files.h"
#include "resource_fixture.h"
#include "support/nginx_server.h"
#include "support/scripted_server.h"

namespace hm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char tablePath[] = "config-147/Tables/a.txt";
constexpr char songPath[] = "resources/Songs/2001.mp3";

/// Ten seconds of silent MP3 frames, each with other filler so that a misplaced byte shows.
std::string Song() {
    // The song has 383 * 417 = 159,711 bytes. Each frame is 4 header bytes, 32 zeros and 381 bytes
    // of filler that carry the frame's number modulo 128.
    constexpr int frameBytes = 417, frames = 383, headBytes = 36;
    std::string song;
    for (int frame = 0; frame < frames; ++frame) {
        song += std::string("\xFF\xFB\x90\x04") + std::string(headBytes - 4, '\0');
        song += std::string(frameBytes - headBytes, static_cast<char>(frame % 128));
    }
    return song;
}

/// An honest nginx and a misbehaving server, which begin with the same content.
class ServerContent : public ResourceFixture {
protected:
    /// Publishes the built-in files with these changes.
    void Publish(int version, Files changes) {
        // Inserting into a map keeps the keys that are there, so a change wins over the built-in
        // file of the same path.
        changes.insert(builtIn.begin(), builtIn.end());
        for (const auto& [path, bytes] : Published(version, changes)) {
            nginx.Put("android/" + path, bytes);
            Answer(path, ScriptedServer::Reply(200, bytes));
        }
    }

    void Answer(const std::string& path, ScriptedServer::Answer answer) { rogue.On("/android/" + path, answer); }

    /// Returns the error of the download.
    ResourceError DownloadTable() {
        // Preset because an empty error means success; a callback that did not run must not look
        // like one.
        ResourceError result = "no callback";
        ResmgrNative::Instance().Download("config-147", "Tables/a.txt",
                                          [&](auto&, const auto& error) { result = error; });
        Drain();
        return result;
    }

    // Starts without a server, so the text can come only from what is already on disk. Tables
    // fetched during a run are not used until the next one, which is why the tests look here for
    // the outcome of a download.
    std::optional<std::string> TableAfterRestart() {
        StartUp();
        return Manager().LoadText("Tables/a");
    }

    // Called after the start whose events are not of interest. The list keeps order and repeats,
    // while the map holds the properties of the last event of each name.
    void RecordEvents() {
        const auto record = [this](const std::string& name, const AnalyticsProperties& properties) {
            events.push_back(name);
            eventTexts[name] = ToTexts(properties);
        };
        DownloadSignals::Instance().EventFired.ConnectForever(record);
        DownloadSignals::Instance().EventTracked.ConnectForever(record);
    }

    // The count is the total for the path since the server began and has to match exactly, so a
    // surplus request fails the wait as well.
    void AwaitRequests(const std::string& path, std::size_t count) {
        ASSERT_TRUE(app.AwaitInRealTime([&] { return rogue.Requests("/android/" + path).size() == count; }, 20));
    }

    // Polls, as nginx may write the line after the client has its answer. A line holds the path,
    // the status and the requested range, with a dash where no range was asked for.
    void AwaitLogLine(const std::string& line) {
        const auto logged = [&] { return std::ranges::count(nginx.Requests(), line) > 0; };
        EXPECT_TRUE(app.AwaitInRealTime(logged, 20)) << line << " not in " << testing::PrintToString(nginx.Requests());
    }

    NginxServer nginx;
    ScriptedServer rogue;
    std::vector<std::string> events;
    std::map<std::string, AnalyticsTexts> eventTexts;
};

TEST_F(ServerContent, NewerTablesAreFetchedInTheBackgroundAndUsedAfterARestart) {
    Publish(11, {{tablePath, "newer table"}, {"config-147/Tables/b c.txt", "added table"}});
    StartUp(nginx.Url());
    // The downloads are finished by now, yet the running game keeps the table it started with.
    EXPECT_EQ(Manager().LoadText("Tables/a"), "built-in table");

    EXPECT_EQ(TableAfterRestart(), "newer table");
    EXPECT_EQ(Manager().LoadText("Tables/b c"), "added table");
    EXPECT_THAT(ResmgrNative::Instance().GetNeedDownloadRes({"config-147"}), testing::IsEmpty());
}

TEST_F(ServerContent, AServerThatIsNotAheadIsAskedOnceForItsTablesToVouchForTheCacheAndThenOnlyForItsIndex) {
    // The server's table differs from the built-in one, so taking it from a server of an older or
    // equal version would show in the text. The restart inside the loop has no server and adds no
    // request to the count.
    for (const int version : {9, 10, 10}) {
        Publish(version, {{tablePath, "other table"}});
        StartUp(rogue.Url());
        EXPECT_EQ(TableAfterRestart(), "built-in table");
    }
    EXPECT_EQ(rogue.Requests("/android/config-147.ver.txt").size(), 1u);
}

TEST_F(ServerContent, ASongKnownOnlyFromTheServerIsFetchedOnRequestAndKept) {
    Publish(11, {{songPath, Song()}});
    StartUp(nginx.Url());
    // The start has learned of the song from the listing but did not download it, unlike a table.
    EXPECT_FALSE(std::filesystem::exists(Cache() / songPath));

    // The song_name property of the events checked below comes from this table.
    LoadedTexts::Instance().Set(SongDataManager::TableName(),
                                "captions\nSongId\tName\tUnlockType\n2001\tNight Drive\t0\n");
    RecordEvents();
    const auto clip = Audio("2001");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 10, 0.1);
    EXPECT_THAT(events, ElementsAre("request_song", "song_load_request", "song_load_success"));
    EXPECT_EQ(eventTexts["request_song"]["sid"], "2001.mp3");
    EXPECT_EQ(eventTexts["song_load_success"]["song_id"], "2001");
    EXPECT_EQ(eventTexts["song_load_success"]["song_name"], "Night Drive");

    // No server this time, so the clip has to come from the cache. The first clip is held across
    // the restart to be tested along with the new one.
    StartUp();
    const auto kept = Audio("Songs/2001.mp3");
    ASSERT_NE(kept, nullptr);

    // Like an installed song's, the clips read the file while they play rather than hold the song. A file renamed
    // into its place would not reach them, as they read the file that they opened, so this one is changed where it is.
    std::ofstream(Cache() / songPath, std::ios::binary | std::ios::trunc) << Song().substr(417);
    // What was written is still a run of whole frames, one fewer than before, so the refusal rests
    // on the file having changed and not on broken audio.
    EXPECT_THROW(clip->OpenReader(), AudioError);
    EXPECT_THROW(kept->OpenReader(), AudioError);
}

TEST_F(ServerContent, ACheckThatAPublicationSpoiledIsAskedAgainSoThatASongOnlyTheServerHasPlaysInItsSession) {
    // The server publishes between its answers to the check: the index is of one version, the table of the next.
    const Files song = {{songPath, Song()}};
    Publish(11, song);
    Files next = song;
    // Publish(12, song) adds the built-in files too. With them here, both calls build the same
    // table text, so the table sent early agrees with the index that version 12 brings later.
    next.insert(builtIn.begin(), builtIn.end());
    Answer("resources.ver.txt", ScriptedServer::Reply(200, Published(12, next).at("resources.ver.txt")));
    // Holding the answer stops the check between index and table: it has read index 11 and waits
    // for a table that will be of version 12. The new index is published in that gap, so asking
    // again finds a matching pair.
    rogue.Hold("/android/resources.ver.txt");
    Launch(rogue.Url());
    ResourceError checked = "no callback";
    ResmgrNative::Instance().InitRemote([&](const auto& error) { checked = error; }, {"config-147", "resources"});
    AwaitRequests("resources.ver.txt", 1);
    Publish(12, song);
    rogue.Release("/android/resources.ver.txt");
    Drain();

    EXPECT_EQ(checked, std::nullopt);
    EXPECT_NE(Audio("2001"), nullptr) << "the song that only the server has";
}

TEST_F(ServerContent, ACutTransferResumesWithARangeRequest) {
    Publish(11, {{songPath, Song()}});
    // The cut falls inside a frame: frame 119, counted from 0, begins at 119 * 417 = 49,623, so
    // 377 of its bytes arrive. A resumed download that joined the parts at another place would not
    // equal the song.
    Answer(songPath, ScriptedServer::CutOff(Song(), 50'000));
    StartUp(rogue.Url());
    RecordEvents();
    EXPECT_EQ(Audio("2001"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Cache() / songPath));
    EXPECT_THAT(events, ElementsAre("request_song", "song_load_request", "network_err", "song_load_fail",
                                    "download_song_failed", "song_load_fail"));

    StartUp(nginx.Url());
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_TRUE(ReadFile(Cache() / songPath) == Song());
    // The range shows that the part kept from the other server was used, and the 206 that nginx
    // sent just the rest.
    AwaitLogLine("/android/resources/Songs/2001.mp3 206 bytes=50000-");
}

TEST_F(ServerContent, AnIgnoredRangeRestartsTheFile) {
    Publish(11, {{tablePath, "newer table"}});
    Answer(tablePath, ScriptedServer::CutOff("newer table", 5));
    StartUp(rogue.Url());
    EXPECT_EQ(TableAfterRestart(), "built-in table");

    // The 5 bytes kept are "newer". The server answers the range request with the whole file, and
    // appending that would give "newernewer table", so a 200 has to start the file over.
    Answer(tablePath, ScriptedServer::Reply(200, "newer table"));
    StartUp(rogue.Url());
    EXPECT_THAT(rogue.Requests("/android/config-147/Tables/a.txt").back(), HasSubstr("Range: bytes=5-"));
    EXPECT_EQ(TableAfterRestart(), "newer table");
}

TEST_F(ServerContent, A404AndA416KeepTheOldCopyAndThe416DropsThePartialFile) {
    Publish(11, {{tablePath, "first"}});
    StartUp(nginx.Url());
    Publish(12, {{tablePath, "second"}});
    // Check takes in the listing of version 12 without fetching, so the cache still holds "first"
    // while "second", 6 bytes long, is what a download expects.
    ASSERT_EQ(Check(nginx.Url()), std::nullopt);
    const Files before = FilesUnder(Cache());

    // The server's file is shorter than what is kept of the listed one.
    ASSERT_FALSE(WriteFileAtomically(Cache() / (std::string(tablePath) + ".temp"), "secon"));
    // With 5 bytes kept the request starts at byte 5, past the end of this 3-byte file, hence the
    // 416. The snapshot was taken before the partial file was written, so the later comparison
    // fails if that file is still there.
    nginx.Put("android/" + std::string(tablePath), "sec");
    EXPECT_EQ(DownloadTable(), "HTTP/1.1 416 Range Not Satisfiable");
    std::filesystem::remove(nginx.Root() / "android" / tablePath);
    EXPECT_EQ(DownloadTable(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(FilesUnder(Cache()), before);
    EXPECT_EQ(TableAfterRestart(), "first");
}

TEST_F(ServerContent, ABadAnswerIsAnErrorAndLeavesTheCacheAsItWas) {
    Publish(11, {{tablePath, "first"}});
    StartUp(rogue.Url());
    Publish(12, {{tablePath, "second"}});
    ASSERT_EQ(Check(rogue.Url()), std::nullopt);
    const Files before = FilesUnder(Cache());

    // The listing asks for "second", 6 bytes. "sec0nd" has the right length, so the digest alone
    // gives it away; the 400 carries the right body and still fails; the 206 starts at byte 3
    // although nothing is kept to put before it.
    const std::pair<ScriptedServer::Answer, const char*> cases[] = {
        {ScriptedServer::Reply(200, "sec0nd"), "not the one"},
        {ScriptedServer::Reply(200, "second and more"), "longer than the 6 bytes"},
        {ScriptedServer::Reply(200, ""), "下载size==0"},
        {ScriptedServer::Reply(400, "second"), "400"},
        {ScriptedServer::Reply(206, "ond", "Content-Range: bytes 3-5/6\r\n"), "another range"},
    };
    // The snapshot contains no partial file, so each refusal has to clean up what it received, and
    // the next case again begins at byte 0.
    for (const auto& [answer, error] : cases) {
        Answer(tablePath, answer);
        EXPECT_THAT(DownloadTable().value_or("success"), HasSubstr(error));
        EXPECT_EQ(FilesUnder(Cache()), before) << error;
    }
    EXPECT_EQ(TableAfterRestart(), "first");
}

TEST_F(ServerContent, NothingIsFetchedInTheBackgroundAfterAFailedCheck) {
    Publish(11, {{tablePath, "newer table"}});
    // This check succeeds and leaves the newer table listed as wanted. The failing check that
    // follows must hold back even such a download, known from an earlier run.
    ASSERT_EQ(Check(rogue.Url()), std::nullopt);
    Answer("allver-147.ver.txt", ScriptedServer::Reply(503, ""));
    StartUp(rogue.Url());
    EXPECT_THAT(rogue.Requests("/android/config-147/Tables/a.txt"), testing::IsEmpty());
    EXPECT_EQ(TableAfterRestart(), "built-in table");
}

TEST_F(ServerContent, AnOlderCacheThatFlaggedAFileWithoutItsListingHasTheTableFetchedAgain) {
    Publish(11, {{tablePath, "newer table"}});
    ASSERT_EQ(Check(nginx.Url()), std::nullopt);
    const auto cachedTable = Cache() / "config-147.ver.txt";
    std::string text = ReadFile(cachedTable).value();
    ASSERT_THAT(text, HasSubstr("Tables/a.txt|"));
    // Cuts the line after its state, which drops the listing of the copy to fetch: a line like
    // Tables/a.txt|x|14|17|y|11 becomes Tables/a.txt|x|14|17. The flag stays, but nothing tells
    // what the new copy should be.
    text = text.substr(0, text.find("|17|") + 3) + text.substr(text.find('\n', text.find("|17|")));
    ASSERT_FALSE(WriteFileAtomically(cachedTable, text));
    const auto cachedIndex = Cache() / "vercache.ver.txt";
    text = ReadFile(cachedIndex).value();
    ASSERT_THAT(text, HasSubstr("config-147|"));
    // Removes the mark that the group was compared with a server, and whatever follows it on the
    // line. With the mark in place the table would count as already checked.
    text = text.substr(0, text.find("|compared")) + text.substr(text.find('\n', text.find("|compared")));
    ASSERT_FALSE(WriteFileAtomically(cachedIndex, text));

    // A download before the start's check asks the server for the listing itself.
    Launch(nginx.Url());
    EXPECT_EQ(DownloadTable(), std::nullopt);
    StartUp(nginx.Url());
    AwaitLogLine("/android/config-147.ver.txt 200 -");
    EXPECT_EQ(TableAfterRestart(), "newer table");
}

TEST_F(ServerContent, AFileOfWhichOnlyAPartWasSentIsNotTaken) {
    Publish(10, {});  // No table is fetched, so there is no digest to go by.
    // The range starts where it should, at byte 0, but covers 3 of 11 bytes. Without a digest, the
    // total in the header is what shows that the rest is lacking.
    Answer(tablePath, ScriptedServer::Reply(206, "new", "Content-Range: bytes 0-2/11\r\n"));
    StartUp(rogue.Url());
    EXPECT_THAT(DownloadTable().value_or("success"), HasSubstr("only a part"));
    EXPECT_EQ(TableAfterRestart(), "built-in table");
}

TEST_F(ServerContent, SilenceIsTriedThreeTimesForFiveSeconds) {
    Publish(11, {{tablePath, "newer table"}});
    Answer(tablePath, ScriptedServer::Silence());
    ASSERT_EQ(Check(rogue.Url()), std::nullopt);
    const Files before = FilesUnder(Cache());

    ResourceError error;
    ResmgrNative::Instance().Download("config-147", "Tables/a.txt", [&](auto&, const auto& result) { error = result; });
    // Each attempt runs 45 frames of 0.1 s, 4.5 s in which no error may come, then 6 more to reach
    // 5.1 s and pass the limit. The tiny step is put back before the next wait, or game time would
    // run on while the server is slow to see the request.
    for (const std::size_t attempt : {1, 2, 3}) {
        AwaitRequests(tablePath, attempt);
        const double still = std::exchange(app.frameSeconds, 0.1);
        app.RunFrames(45);
        EXPECT_EQ(error, std::nullopt);
        app.RunFrames(6);
        app.frameSeconds = still;
    }
    EXPECT_EQ(error, "Request aborted");
    EXPECT_EQ(FilesUnder(Cache()), before);
    EXPECT_EQ(TableAfterRestart(), "built-in table");
}

TEST_F(ServerContent, AStalledPreviewGivesWayToAGameAndIsGivenUpAfterAWhile) {
    Publish(11, {{songPath, Song()}});
    // Half of the song is 79,855 of 159,711 bytes, a fraction just below 0.5. That is why the wait
    // below asks for more than 0.4999.
    Answer(songPath, ScriptedServer::CutOff(Song(), Song().size() / 2, true));
    StartUp(rogue.Url());
    int calls = 0;
    float progress = 0;
    // Waits in real time for the first half and only then lets game time run, so that the seconds
    // counted afterwards are those of the stall. Only a callback without a clip is counted.
    const auto load = [&] {
        progress = 0;
        Manager().LoadAudio(
            "2001", [&](const auto& clip) { calls += clip == nullptr; },
            [&](float fraction, const std::string& name) { progress = name == "2001" ? fraction : 0; });
        ASSERT_TRUE(app.AwaitInRealTime([&] { return progress > 0.4999f; }, 20));
        app.frameSeconds = 0.1;
    };
    load();
    app.RunSeconds(19);
    EXPECT_EQ(calls, 0);
    // A single frame is enough for the preview to give way, long before the stall itself would end
    // it.
    DownloadSignals::Instance().isEnteringGame = [] { return true; };
    app.RunFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::exists(Cache() / (std::string(songPath) + ".temp")));

    // Without a game to give way to, the stall ends the download, and what came is kept to be resumed.
    DownloadSignals::Instance().isEnteringGame = nullptr;
    // Without the partial file the second load starts from byte 0 again and meets the same stall.
    // The small step comes back first, as load waits in real time.
    std::filesystem::remove(Cache() / (std::string(songPath) + ".temp"));
    app.frameSeconds = 1e-5;
    load();
    app.RunSeconds(21);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(std::filesystem::file_size(Cache() / (std::string(songPath) + ".temp")), Song().size() / 2);
}

TEST_F(ServerContent, NamesThatClimbOutAreNeverFetched) {
    // The server does hold something at the addresses that these names lead to.
    Publish(11, {{tablePath, "newer table"}, {"config-147/../../escaped.txt", "evil"}});
    StartUp(nginx.Url());
    EXPECT_TRUE(app.Logged("../../escaped.txt"));
    EXPECT_EQ(Text("../../escaped"), std::nullopt);

    // The other entry of the same table still arrives, so a bad name costs its own line and not
    // the table.
    EXPECT_EQ(TableAfterRestart(), "newer table");
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "escaped.txt"));
    EXPECT_THAT(nginx.Requests(), testing::Not(Contains(HasSubstr("escaped"))));
}

TEST_F(ServerContent, AMalformedIndexOrTableFailsTheCheckAndChangesNothing) {
    // The local version tables are written by a start, so one is needed before the snapshot.
    Launch();
    const Files before = FilesUnder(Cache());
    for (const char* name : {"allver-147.ver.txt", "resources.ver.txt"}) {
        for (const char* text : {"<html>Sign in to this network</html>", "resources|x|1"}) {
            // Publishing again in each round restores the good answers, so exactly one file is bad
            // at a time. The second text is a well-formed line, but no Ver line comes with it.
            Publish(11, {{tablePath, "newer table"}});
            Answer(name, ScriptedServer::Reply(200, text));
            EXPECT_THAT(Check(rogue.Url()).value_or("success"), HasSubstr("malformed")) << name;
            EXPECT_EQ(FilesUnder(Cache()), before) << name;
        }
    }
}

TEST_F(ServerContent, WhatFailedToArriveIsFetchedAtTheNextStart) {
    Publish(11, {{"config-147/Tables/b.txt", "added table"}});
    // The index announces version 11 but the group's table does not arrive, so the group has to
    // stay at version 10 for the next check to ask again.
    Answer("config-147.ver.txt", ScriptedServer::Reply(503, ""));
    StartUp(rogue.Url());
    EXPECT_EQ(ResmgrNative::Instance().GetVerInfo("config-147")->listverid, 10);

    ASSERT_EQ(Check(nginx.Url()), std::nullopt);  // The game quits before the file is downloaded.
    Launch(nginx.Url());
    // The steps of StartUp are written out so that recording begins after the launch and before
    // the downloads. The table is fetched without an event, unlike a song that is asked for.
    RecordEvents();
    Manager().LoadAllConfig();
    Manager().InitRemote();
    Drain();
    EXPECT_THAT(events, testing::IsEmpty());

    StartUp();
    EXPECT_EQ(Manager().LoadText("Tables/b"), "added table");
}

}  // namespace
}  // namespace hm
