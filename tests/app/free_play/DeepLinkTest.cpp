/*
 * Checks deep links at three stages: a route table that turns a URL into a target and tab, a
 * filter that accepts or refuses one line or argument, and a source that takes links from the
 * program arguments and from a local socket. The route table ignores the scheme, so it relies on
 * the filter having checked it. The socket tests run a real client against a path in a temporary
 * folder, and the event loop has to run before anything sent is received.
 */
#include "AppTestSupport.h"
#include "DeepLinkChannel.h"
#include "services/links/DeepLinkRoute.h"
#include "services/links/DeepLinkSource.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tab is compared only when a target is expected; for links that match nothing the 0 is a
// filler.
struct LinkCase
{
    const char* link;
    std::optional<DeepLinkRoute::Target> target;
    int tab;
};

} // namespace

TEST(DeepLinkRouteTest, HostsAndPathsCompareExactlyAndTheSchemeIsNotRead)
{
    using T = DeepLinkRoute::Target;
    // "page" and "pages" are both taken as host, but "course" is not. Paths are case-sensitive and
    // may not end in a slash: "/profile" opens tab 3, "/Profile" and "/profile/" give no route.
    const LinkCase cases[] {
        { "tambrix://pages/profile", T::selectTab, 3 },
        { "tambrix://page/activity", T::selectTab, 2 },
        { "tambrix://pages/courses", T::selectTab, 1 },
        { "other://page/courses", T::selectTab, 1 },
        { "tambrix://courses/metal", T::openMetalCourse, 1 },
        { "tambrix://courses/metal/", std::nullopt, 0 },
        { "tambrix://pages/settings", std::nullopt, 0 },
        { "tambrix://pages/Profile", std::nullopt, 0 },
        { "tambrix://pages/profile/", std::nullopt, 0 },
        { "tambrix://course/metal", std::nullopt, 0 },
        { "tambrix:pages", std::nullopt, 0 },
    };
    for (const LinkCase& c : cases)
    {
        const auto route = DeepLinkRoute::match(QUrl(c.link));
        // An ASSERT, because the code below dereferences the expected target whenever a route was
        // found.
        ASSERT_EQ(route.has_value(), c.target.has_value()) << c.link;
        if (route)
        {
            EXPECT_EQ(route->target, *c.target) << c.link;
            EXPECT_EQ(route->tabIndex, c.tab) << c.link;
        }
    }
}

TEST(DeepLinkChannelTest, OnlyWellFormedLinksOfOurSchemeWithinTheLineLimitPass)
{
    EXPECT_TRUE(DeepLinkChannel::linkFromLine("tambrix://pages/profile"));
    // The scheme is matched without regard to case, and a carriage return left by a CRLF line
    // ending does not spoil the link.
    EXPECT_TRUE(DeepLinkChannel::linkFromLine("TAMBRIX://pages/profile\r"));
    EXPECT_FALSE(DeepLinkChannel::linkFromLine("https://pages/profile"));
    EXPECT_FALSE(DeepLinkChannel::linkFromLine("not a link at all"));
    EXPECT_FALSE(DeepLinkChannel::linkFromLine(""));
    // The prefix comes on top of maxLineBytes characters, so this line is too long whatever the
    // limit is set to.
    EXPECT_FALSE(DeepLinkChannel::linkFromLine("tambrix://pages/" + QByteArray(DeepLinkChannel::maxLineBytes, 'a')));
    EXPECT_FALSE(DeepLinkChannel::linkFromArgument("--verbose"));
    EXPECT_TRUE(DeepLinkChannel::linkFromArgument("tambrix://courses/metal"));
}

TEST(DeepLinkSourceTest, TheStartLinkAndLaterLinksFromTheSocketArriveBoundedAndFiltered)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("links");
    DeepLinkSource source(path, { "tambrix", "--flag", "tambrix://page/activity", "tambrix://pages/profile" });
    ASSERT_TRUE(source.initialLink());
    EXPECT_EQ(source.initialLink()->toString(), "tambrix://page/activity") << "the first link among the arguments";
    // This source is not told to listen, so using the same path does not get in the way of the one
    // under test.
    EXPECT_FALSE(DeepLinkSource(path, { "tambrix" }).initialLink());

    ASSERT_TRUE(source.listen());
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0)
        << "only the user reaches the socket";
    std::vector<QString> received;
    QObject::connect(&source, &DeepLinkSource::linkReceived, [&](const QUrl& link) { received.push_back(link.toString()); });

    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write("garbage line\n");
    // Three times the limit, ended by a newline: the whole line must be dropped, and the valid
    // link after it still has to be read from its start.
    client.write("tambrix://pages/" + QByteArray(3 * DeepLinkChannel::maxLineBytes, 'x') + "\n");
    client.write("tambrix://pages/courses\n");
    // A line without its newline has to be kept back. It is joined with the later "ges/profile" to
    // make the second link; until then exactly one link may have arrived.
    client.write("tambrix://pa");
    client.flush();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return received.size() == 1; }));
    client.write("ges/profile\n");
    client.flush();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<QString> { "tambrix://pages/courses", "tambrix://pages/profile" }));
}

TEST(DeepLinkSourceTest, AStartWithoutALinkAsksTheRunningInstanceToShowItself)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("links");
    DeepLinkSource source(path, { "tambrix" });
    ASSERT_TRUE(source.listen());
    int shows = 0;
    int links = 0;
    QObject::connect(&source, &DeepLinkSource::showRequested, [&] { ++shows; });
    QObject::connect(&source, &DeepLinkSource::linkReceived, [&] { ++links; });
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(2000));
    // A bare newline is the message of a start without a link. It has to raise showRequested, not
    // be dropped like a malformed line.
    client.write("\n");
    client.flush();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return shows == 1; }));
    EXPECT_EQ(links, 0);
}

TEST(DeepLinkSourceTest, ASocketLeftByAnEndedProgramIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("links");
    {
        // The block ends the life of the first source before the leftover file is made. While it
        // lives, a second listen() on the path must fail and say why.
        DeepLinkSource first(path, {});
        ASSERT_TRUE(first.listen());
        QString error;
        EXPECT_FALSE(DeepLinkSource(path, {}).listen(&error)) << "a running instance keeps its socket";
        EXPECT_FALSE(error.isEmpty());
    }
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); // a leftover file nobody answers on
    stale.close();
    DeepLinkSource next(path, {});
    EXPECT_TRUE(next.listen());
}
