/*
 * Runs WebRequest against real files and local servers, and checks what a finished request
 * reports: body, status, headers and error text. Most tests share one path: set up an answer,
 * build a request from the server's URL, pass it to Complete, then read the results. A request
 * makes progress only while the application is being run, so nothing may be read as final before
 * IsDone. Failures of any kind are expected to leave the body empty.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "support/nginx_server.h"
#include "support/scripted_server.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::HasSubstr;

class WebRequestTest : public testing::Test {
protected:
    // Sends the request and runs the application until it is done. Send must return before the
    // result is there, even for a local file. A failed ASSERT leaves only this method, so the
    // calling test would still go on to its own checks.
    void Complete(WebRequest& request) {
        request.Send();
        EXPECT_FALSE(request.IsDone());
        ASSERT_TRUE(app.AwaitInRealTime([&] { return request.IsDone(); }));
    }

    TestApp app;
};

TEST_F(WebRequestTest, ReadsFilesByTheirUnescapedPath) {
    // The name on disk really contains "%25", a space and "#". FileUrl has to escape them and the
    // request has to unescape exactly once: a second pass would look for "100% #1.txt".
    const auto path = app.DataFolder() / "100%25 #1.txt";
    ASSERT_FALSE(WriteFileAtomically(path, "\xEF\xBB\xBFhello"));
    WebRequest present(FileUrl(path));
    WebRequest missing(FileUrl(app.DataFolder() / "missing"));
    Complete(present);
    Complete(missing);

    EXPECT_EQ(present.Text(), "hello");
    // Text drops the three-byte UTF-8 mark at the front, while Data keeps it: 3 + 5 = 8 bytes.
    EXPECT_EQ(present.Data().size(), 8u);
    EXPECT_TRUE(missing.IsNetworkError());
}

TEST_F(WebRequestTest, FetchesARangeOfAnEscapedPath) {
    NginxServer server;
    server.Put("a b/歌?.txt", "0123456789");
    WebRequest request(server.Url() + EscapeUrlPath("/a b/歌?.txt"));
    request.SetRequestHeader("Range", "bytes=4-");
    Complete(request);

    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.ResponseCode(), 206);
    // Asked for in capitals because header names are compared without regard to case. Of ten
    // bytes, "4-" selects 4 to 9, so six arrive.
    EXPECT_EQ(request.GetResponseHeader("CONTENT-RANGE"), "bytes 4-9/10");
    EXPECT_EQ(request.Data(), "456789");
}

TEST_F(WebRequestTest, RefusesACertificateThatNobodyVouchesFor) {
    NginxServer server(NginxServer::Security::SelfSignedCertificate);
    server.Put("a.txt", "secret");
    WebRequest request(server.Url() + "/a.txt");
    Complete(request);

    EXPECT_THAT(request.Error(), HasSubstr("certificate"));
}

TEST_F(WebRequestTest, FollowsRedirectsAndReportsEachKindOfFailureWithoutData) {
    const auto secret = app.DataFolder() / "secret";
    ASSERT_FALSE(WriteFileAtomically(secret, "secret"));
    ScriptedServer server;
    server.On("/target", ScriptedServer::Reply(200, "body"));
    // A followed redirect yields the target's body and not the "moved" of the first answer. A
    // redirect from the server to a local file must fail, or a remote host could have the program
    // read its own disk. An error page is withheld from Data, although the status line reaches
    // Error.
    const struct {
        ScriptedServer::Answer answer;
        std::string data, error;
        bool httpError = false;
    } cases[] = {
        {ScriptedServer::Reply(302, "moved", "Location: /target\r\n"), "body", ""},
        {ScriptedServer::Reply(302, "", "Location: " + FileUrl(secret) + "\r\n"), "", "protocol"},
        {ScriptedServer::Reply(400, "error page"), "", "HTTP/1.1 400 Bad Request", true},
        {ScriptedServer::Reply(416, ""), "", "HTTP/1.1 416 Range", true},
        {ScriptedServer::CutOff("a long body", 4), "", "partial"},
    };
    for (const auto& [answer, data, error, httpError] : cases) {
        SCOPED_TRACE(answer.bytes);
        server.On("/a", answer);
        WebRequest request(server.Url() + "/a");
        Complete(request);
        EXPECT_EQ(request.Data(), data);
        EXPECT_EQ(request.Failed(), !error.empty());
        // Every string contains the empty one, so for the successful case it is the Failed check
        // above that shows there was no error.
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_EQ(request.IsHttpError(), httpError);
    }
}

TEST_F(WebRequestTest, ABodyPastItsLimitFailsWhetherAnnouncedOrNot) {
    ScriptedServer server;
    server.On("/announced", ScriptedServer::Reply(200, "12345"));
    // Without a Content-Length the excess shows only while the bytes arrive. The limit itself is
    // still allowed: 4 bytes pass, 5 fail.
    server.On("/unannounced", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(100'000, 'x'), true});
    server.On("/fits", ScriptedServer::Reply(200, "1234"));
    for (const char* path : {"/announced", "/unannounced", "/fits"}) {
        WebRequest request(server.Url() + path);
        request.SetBodyLimit(4);
        Complete(request);
        EXPECT_EQ(request.Error(), path == std::string("/fits") ? "" : "The body is longer than 4 bytes") << path;
        EXPECT_EQ(request.Data(), path == std::string("/fits") ? "1234" : "") << path;
    }
}

TEST_F(WebRequestTest, SilenceEndsByTimeOutOrAbortAndMayOutliveTheApplication) {
    ScriptedServer server;
    server.On("/a", ScriptedServer::Silence());
    WebRequest timed(server.Url() + "/a"), aborted(server.Url() + "/a"), left(server.Url() + "/a");
    aborted.Send();
    left.Send();
    timed.SetTimeout(0.1);
    Complete(timed);
    aborted.Abort();

    EXPECT_THAT(timed.Error(), HasSubstr("Timed out"));
    EXPECT_TRUE(aborted.IsDone() && aborted.IsNetworkError());
    EXPECT_FALSE(left.IsDone());
    // The request called left is still waiting here, and is destroyed only after the restart, when
    // the test ends.
    app.Restart();
}

TEST_F(WebRequestTest, EveryAnswerIsBoundedOnTheRealClockAndNoCallerLiftsTheBounds) {
    using namespace std::chrono_literals;
    const struct {
        ScriptedServer::Answer answer;
        std::string error;
        double seconds;  ///< When it is given up, on the real clock of the frames.
    } cases[] = {
        {{"HTTP/1.1 200 OK\r\n\r\n" + std::string(5 << 20, 'x'), true}, "The body is longer than 4194304 bytes", 0},
        {ScriptedServer::Silence(), "Timed out: no byte for 20 seconds", 20},
        {ScriptedServer::CutOff("a long body", 4, true), "Timed out: no byte for 20 seconds", 20},
        {ScriptedServer::Trickle(5ms), "Timed out: no end after 60 seconds", 60},
    };
    // A paused game's clock stands still, and a slow frame is as long as it really is.
    Time::SetScale(0);
    app.frameSeconds = 0.25;
    for (const auto& [answer, error, seconds] : cases) {
        SCOPED_TRACE(error);
        ScriptedServer server;  // Of its own, so that no earlier answer holds it up.
        server.On("/a", answer);
        WebRequest request(server.Url() + "/a");
        // Zero, negative and infinite values must not switch the built-in limits off; the errors
        // expected below still name 20 and 60 seconds.
        for (const double none : {0.0, -1.0, std::numeric_limits<double>::infinity()}) request.SetTimeout(none);
        const double sent = Time::Real();
        Complete(request);
        EXPECT_EQ(request.Error(), error);
        EXPECT_EQ(request.Data(), "");
        // A busy machine may hold the server's bytes up for some frames.
        EXPECT_GE(Time::Real() - sent, seconds);
        EXPECT_LE(Time::Real() - sent, seconds + 10);
    }
}

}  // namespace
}  // namespace hm
