/*
 * Runs the HTTP requests and sequences against a loopback server and checks the text or the
 * failure that each leaves behind. The server's /echo answers with the method, the content type,
 * the X-Test header and the body among fields set apart by bars, so one string shows what was
 * sent. Requests are driven by Invoke or InvokeAndGet, sequences by stepping them to their end.
 * Several tests use one object again, so a result or failure of the earlier run must not show in
 * the next.
 */
#include "engine/base/Files.h"
#include "sdk/core/actions/FileGetRequest.h"
#include "sdk/core/actions/HttpRequest.h"
#include "sdk/core/actions/NetCheckRequest.h"
#include "sdk/core/sequences/HttpSequence.h"
#include "tests/sdk/core/CoreTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorbe {
namespace {

class RequestTest : public CoreTest {
protected:
    // Steps the sequence on the calling thread until MoveNext gives false; it sets no time limit
    // of its own.
    static void Finish(ISequence& sequence) {
        SpinUntil([&] { return !sequence.MoveNext(); });
    }

    Testing::LoopbackServer _server;
};

TEST_F(RequestTest, HttpRequestSendsItsBodyUnlessBlank) {
    HttpRequest request;
    request.URL = _server.Url("/echo");
    request.RequestType = HttpMethod::PUT;
    request.Headers = {{"X-Test", "1"}};
    request.JsonBody = "[\"é\"]";
    EXPECT_EQ(request.InvokeAndGet(), "PUT|application/json|1||[\"é\"]");
    // White space alone counts as blank: the body goes, and its content type with it, while the
    // X-Test header is still sent.
    request.JsonBody = " \n";
    EXPECT_EQ(request.InvokeAndGet(), "PUT||1||");
    EXPECT_TRUE(request.Done());
}

TEST_F(RequestTest, HttpRequestRecordsItsFailures) {
    // For an error status the message is the status name with the response body joined straight
    // on, as in "NotFound" and "no such thing".
    const std::pair<std::string, const char*> cases[] = {{_server.Url("/missing"), "NotFoundno such thing"},
                                                         {_server.Url("/stall"), "timed out"},
                                                         {_server.kRefusingUrl, "connect"}};
    HttpRequest request;
    for (const auto& [url, message] : cases) {
        request.URL = url;
        // Only the stalled address is meant to run out of time. The others get 100 s, so that a
        // slow machine cannot turn their failure into a time-out.
        request.Timeout = url.ends_with("stall") ? 30ms : 100s;
        EXPECT_EQ(request.InvokeAndGet(), std::nullopt);
        EXPECT_FALSE(request.Done());
        EXPECT_THAT(MessageOf(request.Exception()), HasSubstr(message));
    }
}

TEST_F(RequestTest, AnHttpFailureIsNamedAfterItsStatus) {
    httplib::Server server;
    // The path picks the status: /407 is answered with 407 and the text "body".
    server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("body", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    // Declared after the server, so it is joined before the server is destroyed. The join returns
    // only because stop() ends the listening first.
    const std::jthread listening([&] { server.listen_after_bind(); });
    SpinUntil([&] { return server.is_running(); });

    HttpRequest request;
    // 599 has no name to show, so its number stands in the message instead.
    for (const auto& [status, message] : {std::pair(407, "ProxyAuthenticationRequiredbody"),
                                          std::pair(505, "HttpVersionNotSupportedbody"), std::pair(599, "599body")}) {
        request.URL = fmt::format("http://127.0.0.1:{}/{}", port, status);
        request.InvokeAndGet();
        EXPECT_EQ(MessageOf(request.Exception()), message);
    }
    server.stop();
}

TEST_F(RequestTest, TheNetCheckAsksTheSiteOfTheDevicesLanguageAndIsAlwaysDone) {
    NetCheckRequest check;
    // fa-IR gets the first address and zh-CN the second. The culture that the fixture starts with
    // gets the third, whose 404 is still an answer and so counts as being online.
    check.Addresses = {_server.kRefusingUrl, _server.Url("/stall"), _server.Url("/missing")};
    EXPECT_TRUE(check.InvokeAndGet());
    check.TimeoutMs = 30;
    for (const auto& [culture, message] : {std::pair("fa-IR", "connect"), std::pair("zh-CN", "timed out")}) {
        _device->device.culture = culture;
        EXPECT_FALSE(check.InvokeAndGet());
        // Being offline is a result here, not a failure to finish, so the check is done although
        // it also holds an exception.
        EXPECT_TRUE(check.Done());
        EXPECT_THAT(MessageOf(check.Exception()), HasSubstr(message));
    }
}

TEST_F(RequestTest, AFailedDownloadLeavesTheFileAsItWas) {
    const auto file = _dataFolder.Path() / "download";
    FileGetRequest good(_server.Url("/echo"), file);
    good.Invoke();
    EXPECT_TRUE(good.Done());
    EXPECT_EQ(TestLog().Count("Download") + TestLog().Count("Done"), 2);

    for (const char* path : {"/missing", "/cut"}) {
        FileGetRequest bad(_server.Url(path), file);
        bad.Invoke();
        EXPECT_FALSE(bad.Done());
        EXPECT_EQ(TestLog().Count(MessageOf(bad.Exception())), 1);
    }
    // Still the echo of the first download, a GET whose other four fields are empty.
    EXPECT_EQ(Files::Read(file), "GET||||");
}

TEST_F(RequestTest, HttpSequenceRunsAgainAndKeepsAGivenContentType) {
    HttpSequence plain(HttpMethod::POST, _server.Url("/echo"), "1");
    for (int run = 0; run < 2; ++run) {
        Finish(plain);
        EXPECT_EQ(plain.Current(), "POST|application/json|||1");
        plain.Reset();
    }
    // The name is given in lower case, so it must be matched without regard to case for the
    // default type to stay away.
    HttpSequence typed(HttpMethod::POST, _server.Url("/echo"), "1", {{"content-type", "a/b"}});
    Finish(typed);
    EXPECT_EQ(typed.Current(), "POST|a/b|||1");
}

TEST_F(RequestTest, HttpSequenceFailsWithTheErrorText) {
    HttpSequence missing(HttpMethod::GET, _server.Url("/missing"));
    HttpSequence refused(HttpMethod::GET, _server.kRefusingUrl);
    Finish(missing);
    Finish(refused);
    // Unlike HttpRequest, the sequence reports the status line and leaves out the response body.
    EXPECT_EQ(MessageOf(missing.Exception()), "HTTP 404 Not Found");
    EXPECT_THAT(MessageOf(refused.Exception()), HasSubstr("connect"));
    EXPECT_THROW(refused.Current(), SequenceException);
}

}  // namespace
}  // namespace Zorbe
