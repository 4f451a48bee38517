/*
 * Runs the host's download call against a real HTTP server on the loopback address and checks what
 * comes back over the method channel. A test builds a URL and a header text, sends them as one
 * call, then looks at the reply, at the progress calls the application received and at what the
 * server saw. The server answers on threads of its own, while replies and progress arrive on the
 * main loop that the test runs. The fixture makes a new server for each test, so the request count
 * starts at zero.
 */
#include "HostShellFixture.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using tambrix::EncodableMap;
using tambrix::EncodableValue;
using tambrix::MethodReply;

namespace {

// A local HTTP server on 127.0.0.1 with a port of the system's choosing.
class LocalServer
{
public:
    LocalServer()
    {
        server.Get("/song.mp3", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            lastAuthentication = request.get_header_value("Authentication");
            response.set_content(std::string(256 * 1024, 'a'), "audio/mpeg");
        });
        server.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.status = 404;
            response.set_content("<html>not here</html>", "text/html");
        });
        // Takes the request and says nothing until the test lets it go.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so the test can see that the request arrived although no
            // answer has been sent.
            ++requests;
            std::unique_lock guard(silenceLock);
            // The condition also covers a release that came before this wait began. Without a
            // release the handler still ends after 30 seconds.
            silenceOver.wait_for(guard, std::chrono::seconds(30), [this] { return released; });
            response.set_content(std::string(1024, 'b'), "audio/mpeg");
        });
        // Binding is done here and not on the thread, so the port is known before a test can ask
        // for a URL.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LocalServer()
    {
        // Must come before the join: the listening thread ends only after its handlers have, and a
        // handler still held in /silent would keep it for up to 30 seconds.
        releaseSilentRequests();
        server.stop();
        thread.join();
    }

    void releaseSilentRequests()
    {
        // The flag changes under the lock the waiting handler uses, so the wake-up cannot fall
        // between its check and its sleep.
        std::lock_guard guard(silenceLock);
        released = true;
        silenceOver.notify_all();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::atomic<int> requests { 0 };
    std::string lastAuthentication;

private:
    std::mutex silenceLock;
    std::condition_variable silenceOver;
    bool released = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// The headers travel as one JSON text, not as a map, so "{}" means no extra headers.
EncodableValue downloadArguments(const std::string& url, const std::string& headers)
{
    return EncodableMap { { "url", url }, { "headers", headers } };
}

} // namespace

class DownloadTest : public HostShellFixture
{
protected:
    // Built before SetUp and destroyed after TearDown, so the server outlives the window that
    // downloads from it.
    LocalServer server;
};

TEST_F(DownloadTest, DeliversTheBodyWithProgress)
{
    const auto reply = callHost("downloadBinaryFileOnPlatform",
                                downloadArguments(server.url("/song.mp3"), R"({"Authentication":"secret-token"})"));
    ASSERT_EQ(reply.kind, MethodReply::Kind::Success);
    ASSERT_TRUE(reply.value.is<EncodableValue::Bytes>());
    EXPECT_EQ(reply.value.as<EncodableValue::Bytes>().size(), 256u * 1024);
    EXPECT_EQ(server.lastAuthentication, "secret-token");

    // callsNamed delivers the queued calls first, so the last element is the final report: 262144
    // of 262144 bytes, or 1.0.
    const auto progress = callsNamed("fractionCompleted");
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back().arguments.find("progress")->as<double>(), 1.0);
}

TEST_F(DownloadTest, AnErrorPageIsReturnedAsBytes)
{
    // Status 404 does not make the call fail. The caller gets the page's bytes, just as it would
    // get a song's.
    const auto reply = callHost("downloadBinaryFileOnPlatform", downloadArguments(server.url("/missing"), "{}"));
    ASSERT_TRUE(reply.value.is<EncodableValue::Bytes>());
    const auto& bytes = reply.value.as<EncodableValue::Bytes>();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "<html>not here</html>");
}

TEST_F(DownloadTest, BadArgumentsMakeNoRequestAndReplyNothing)
{
    const std::vector<EncodableValue> bad {
        downloadArguments(server.url("/song.mp3"), "[\"a\"]"),         // headers not an object
        downloadArguments(server.url("/song.mp3"), R"({"a": 1})"),     // a value not a text
        downloadArguments(server.url("/song.mp3"), "{not json"),
        downloadArguments("file:///etc/passwd", "{}"),                  // only http and https
        downloadArguments("ftp://127.0.0.1/song.mp3", "{}"),
        downloadArguments("not a url", "{}"),
        EncodableMap { { "url", server.url("/song.mp3") } },            // headers missing
        EncodableMap { { "url", server.url("/song.mp3") }, { "headers", "{}" }, { "extra", int32_t { 1 } } },
        EncodableValue("just text"),
    };
    for (const auto& arguments : bad)
    {
        const auto reply = callHost("downloadBinaryFileOnPlatform", arguments);
        // A refusal is a successful reply with an empty value, not an error reply.
        EXPECT_EQ(reply.kind, MethodReply::Kind::Success);
        EXPECT_TRUE(reply.value.isNull());
    }
    // Five of the entries name the working URL, so for these a count of zero shows that the
    // arguments were refused before any request went out.
    EXPECT_EQ(server.requests.load(), 0);
}

TEST_F(DownloadTest, ATransportFailureRepliesNothing)
{
    const auto reply = callHost("downloadBinaryFileOnPlatform", downloadArguments("http://127.0.0.1:1/none", "{}"));
    EXPECT_EQ(reply.kind, MethodReply::Kind::Success);
    EXPECT_TRUE(reply.value.isNull());
}

TEST_F(DownloadTest, BackToBackBothReplyAndOnlyTheSecondReportsProgress)
{
    // callHost would wait for the first reply before the second call could start, so both calls
    // are made directly. The callbacks write into these variables, which must live until both have
    // run.
    std::optional<MethodReply> first;
    std::optional<MethodReply> second;
    appChannel.invokeMethod("downloadBinaryFileOnPlatform", downloadArguments(server.url("/song.mp3"), "{}"),
                            [&](MethodReply r) { first = std::move(r); });
    appChannel.invokeMethod("downloadBinaryFileOnPlatform", downloadArguments(server.url("/missing"), "{}"),
                            [&](MethodReply r) { second = std::move(r); });
    // Has to stop the test on failure, since the next line reads the first reply without checking
    // that it is there.
    ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return first && second; }, 10000));
    EXPECT_EQ(first->value.as<EncodableValue::Bytes>().size(), 256u * 1024);

    // Every progress report belongs to the second (21-byte) download.
    for (const auto& call : callsNamed("fractionCompleted"))
        EXPECT_DOUBLE_EQ(call.arguments.find("progress")->as<double>(), 1.0);
}

// A server that takes the request and then sends nothing: the download is given up once it has been silent
// for the limit, and completes with nothing, as a transport failure does.
TEST_F(DownloadTest, ASilentServerIsGivenUpAndRepliesNothing)
{
    // Half a second is far below the 10 seconds callHost waits and the 30 seconds the server holds
    // the request, so the host's own limit is what ends the download.
    qputenv("TAMBRIX_NETWORK_SILENCE_MS", "500");
    const auto reply = callHost("downloadBinaryFileOnPlatform", downloadArguments(server.url("/silent"), "{}"));
    // The variable belongs to the whole process and would shorten the limit for later tests.
    qunsetenv("TAMBRIX_NETWORK_SILENCE_MS");
    // Shows that the connection was made, so the empty reply comes from the silence and not from a
    // failed connection.
    EXPECT_EQ(server.requests.load(), 1);
    EXPECT_EQ(reply.kind, MethodReply::Kind::Success);
    EXPECT_TRUE(reply.value.isNull());
}
