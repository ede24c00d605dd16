#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/net/Client.h"
#include "engine/net/Transfer.h"
#include "tests/engine/net/SelfSignedServer.h"
#include "tests/support/LoopbackServer.h"

namespace Engine::Http {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    Testing::LoopbackServer server;
    Client client;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "file";
};

TEST_F(HttpTest, SendsTheMethodHeadersAndBodyOfEachRequestAlone) {
    const std::string url = server.Url("/echo");
    EXPECT_EQ(client.Send({"PUT", url, {{"Content-Type", "a/b"}, {"X-Test", "1"}}, "é"}).body, "PUT|a/b|1||é");
    EXPECT_EQ(client.Send({"POST", url}).body, "POST||||");
    EXPECT_EQ(client.Send({.url = url, .keepAlive = false}).body, "GET|||close|");
    EXPECT_EQ(client.Send({.url = server.Url("/redirect?to=/echo")}).body, "GET||||");
    EXPECT_TRUE(client.Send({"HEAD", url}).Succeeded());
}

TEST_F(HttpTest, TellsAnErrorStatusFromNoAnswer) {
    const Response missing = client.Send({.url = server.Url("/missing")});
    EXPECT_EQ(missing.FailureText(), "HTTP 404 Not Found");
    EXPECT_EQ(missing.body, "no such thing");

    EXPECT_THAT(client.Send({.url = server.Url("/stall"), .timeout = 30ms}).error, HasSubstr("timed out"));
    EXPECT_THAT(client.Send({.url = server.kRefusingUrl}).error, HasSubstr("connect"));
    EXPECT_FALSE(client.Send({.url = server.Url("/cut")}).Succeeded());
}

TEST(HttpStatusTest, EveryStandardStatusHasItsNameAndOthersTheirNumber) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {404, "NotFound", "HTTP 404 Not Found"},
        {407, "ProxyAuthenticationRequired", "HTTP 407 Proxy Authentication Required"},
        {414, "RequestUriTooLong", "HTTP 414 Request-URI Too Long"},
        {425, "TooEarly", "HTTP 425 Too Early"},
        {451, "UnavailableForLegalReasons", "HTTP 451 Unavailable For Legal Reasons"},
        {505, "HttpVersionNotSupported", "HTTP 505 HTTP Version Not Supported"},
        {511, "NetworkAuthenticationRequired", "HTTP 511 Network Authentication Required"},
        {499, "499", "HTTP 499"},
    };
    for (const auto& [status, identifier, failure] : cases) {
        EXPECT_EQ(StatusIdentifier(status), identifier);
        EXPECT_EQ(Response{.status = status}.FailureText(), failure);
    }
}

TEST_F(HttpTest, RefusesOtherProtocolsAndForgedHeaders) {
    Files::Replace(file, "secret");
    const std::string fileUrl = "file://" + file.string();
    for (const Request& request : {Request{.url = fileUrl}, Request{.url = server.Url("/redirect?to=" + fileUrl)},
                                   Request{.url = server.Url("/echo"), .headers = {{"A", "1\r\nX-Test: 2"}}}}) {
        const Response response = client.Send(request);
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const Testing::SelfSignedServer stranger;
    ASSERT_EQ(stranger.AskTrustingly(), "hello");

    const Response response = client.Send({.url = stranger.Url()});
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, ADownloadReplacesTheFileOnlyWhenItIsWhole) {
    EXPECT_TRUE(client.Download({.url = server.Url("/echo")}, file).Succeeded());
    for (const char* path : {"/missing", "/cut"}) {
        EXPECT_FALSE(client.Download({.url = server.Url(path)}, file).Succeeded());
    }
    EXPECT_THAT(client.Download({.url = server.Url("/echo")}, file / "below").error, HasSubstr("Cannot write"));
    EXPECT_EQ(Files::Read(file), "GET||||");
}

TEST_F(HttpTest, AbortFreesABlockedThread) {
    auto blocked = std::async(std::launch::async, [&] { return client.Send({.url = server.Url("/stall")}); });
    client.Abort();
    EXPECT_THAT(blocked.get().error, HasSubstr("aborted"));
}

TEST_F(HttpTest, TransfersArePolledWithoutBlocking) {
    Transfer stalled({.url = server.Url("/stall")});
    Transfer quick({.url = server.Url("/echo")});
    while (!quick.Poll()) ASSERT_FALSE(stalled.Poll());
    EXPECT_EQ(quick.Result().body, "GET||||");
}

}  // namespace
}  // namespace Engine::Http
