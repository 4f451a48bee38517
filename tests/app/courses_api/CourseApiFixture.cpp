/*
 * Wires a fake host to a sender and a receiver inside one process, so calls made on the sender's
 * channel go straight to the receiver without a real platform side. The other functions script the
 * test server's answers and read back what it was sent. Setup starts with the base fixture and
 * teardown ends with it.
 */
#include "CourseApiFixture.h"

#include "services/database/DatabaseHandler.h"

void CourseApiFixture::SetUp()
{
    ApiTestFixture::SetUp();
    openDatabase();

    host = std::make_unique<FakeHostDownloads>();
    sender = std::make_unique<TambrixInteropSender>(host->applicationSide());
    receiver = std::make_unique<TambrixInteropReceiver>([] {});
    receiver->setDownloadProgressListener([this](double fraction) { progress.push_back(fraction); });
    sender->methodChannel().setMethodCallHandler(
        [this](const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result) {
            receiver->handlePlatformCalls(call, std::move(result));
        });
}

void CourseApiFixture::TearDown()
{
    // The handler captures this fixture and uses its receiver, so it is removed first; the sender
    // was built on the host's application side and therefore goes before the host.
    sender->methodChannel().setMethodCallHandler({});
    sender.reset();
    host.reset();
    DatabaseHandler::close();
    ApiTestFixture::TearDown();
}

void CourseApiFixture::answerOnce(const std::string& path, const nlohmann::ordered_json& body)
{
    server->armFault({ { "path", path }, { "method", "GET" }, { "kind", "malformed" }, { "status", 200 }, { "body", body.dump() },
        { "times", 1 } });
}

void CourseApiFixture::dropConnections(const std::string& path)
{
    server->armFault({ { "path", path }, { "kind", "drop" }, { "times", -1 } });
}

nlohmann::ordered_json CourseApiFixture::onlyBody(const std::string& method, const std::string& path)
{
    const auto requests = server->requestsTo(method, path);
    EXPECT_EQ(requests.size(), 1u) << method << " " << path;
    // EXPECT_EQ records a failure but does not return, so this guard keeps front() from running on
    // an empty list; the caller then gets JSON null.
    if (requests.size() != 1)
        return nullptr;
    return nlohmann::ordered_json::parse(requests.front()["body"].get<std::string>());
}
