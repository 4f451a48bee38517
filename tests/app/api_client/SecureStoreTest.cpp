// The secure store, its file fallback and the token record's move out of the settings store.
#include "AppTestSupport.h"
#include "services/api/TokenStore.h"
#include "utils/FileSecretBackend.h"
#include "utils/KeyringSecretBackend.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Runs the event loop until the task has ended and hands back its value, so a test can use a
// coroutine's result inside an expectation. The task is moved in because a QCoro task cannot be
// copied.
template <typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// The tests compare this record as text as well as decoded, so its exact spelling matters; the
// legacy test expects "a1" from its accessToken.
const QString storedTokens = R"({"refreshToken":"r1","refreshTokenExpiration":"2030-01-01T00:00:00Z","accessToken":"a1","accessTokenExpiration":"2030-01-01T00:00:00Z"})";

} // namespace

TEST(SecureStoreTest, AReadRightAfterAWriteSeesTheNewValueAndTheBackendGetsEveryChangeInOrder)
{
    auto backend = std::make_unique<MemorySecretBackend>();
    // The reference has to be taken before the move: the store owns the backend afterwards, and
    // the reference is good only while the store lives.
    MemorySecretBackend& memory = *backend;
    SecureStore store(std::move(backend));
    store.write("k", "one");
    store.write("k", "two");
    // No flush comes before this read. It must give "two" even if the backend has not yet been
    // handed the second write.
    EXPECT_EQ(await(store.read("k")), QString("two"));
    store.remove("k");
    EXPECT_FALSE(await(store.read("k")).has_value());
    store.write("other", "x");
    // The backend is looked at directly below, so the waiting changes have to reach it first.
    QCoro::waitFor(store.flush());
    // "k" was written twice and then removed. It is absent only if the removal arrived after both
    // writes.
    EXPECT_EQ(memory.contents().count("k"), 0u);
    EXPECT_EQ(memory.contents().at("other"), "x");
}

TEST(SecureStoreTest, ChangesStillWaitingTheirTurnAreWrittenBeforeTheEnd)
{
    // The file is written on a worker, one change after another: at the end only the first has been handed
    // over, and the rest would be lost without the last turns of the event loop.
    tambrix::test::IsolatedHome home;
    const QString path = home.path() + "/data/Tambrix/secrets.json";
    {
        // The inner scope destroys the store before the file is opened again, so the checks below
        // see what reached the disk and not what the store still remembers.
        SecureStore store(std::make_unique<FileSecretBackend>(path));
        store.write("tokenString", "first");
        store.write("tokenString", "second");
        store.write("firmwareToken", "f");
        store.remove("firmwareToken");
        // The wait is bounded at five seconds. The four changes above leave "second" under
        // tokenString and nothing under firmwareToken, which holds only if they are applied in the
        // order they were made.
        store.finishPendingChanges(std::chrono::seconds(5));
    }
    FileSecretBackend reopened(path);
    EXPECT_EQ(await(reopened.read("tokenString")), QString("second"));
    EXPECT_FALSE(await(reopened.read("firmwareToken")).has_value());
}

TEST(SecureStoreTest, TheFileFallbackIsReadableByTheUserAlone)
{
    tambrix::test::IsolatedHome home;
    const QString path = home.path() + "/data/Tambrix/secrets.json";
    FileSecretBackend file(path);
    QCoro::waitFor(file.write("tokenString", storedTokens));
    EXPECT_EQ(await(file.read("tokenString")), storedTokens);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. 0600 leaves reading and writing
    // to the owner; the directory below needs 0700, because entering a directory takes the execute
    // bit.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    QCoro::waitFor(file.remove("tokenString"));
    EXPECT_FALSE(await(file.read("tokenString")).has_value());

    // Opening with WriteOnly truncates the file, so its whole content becomes text that does not
    // parse. The same backend object must then report no value instead of failing.
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{not json");
    broken.close();
    EXPECT_FALSE(await(file.read("tokenString")).has_value());
}

TEST(TokenStoreTest, ALegacyPlaintextCopyMovesIntoTheSecureStoreOnce)
{
    tambrix::test::IsolatedHome home;
    SettingsStore settings(home.path() + "/settings.ini");
    settings.setString("tokenString", storedTokens);
    auto backend = std::make_unique<MemorySecretBackend>();
    MemorySecretBackend& memory = *backend;
    SecureStore secure(std::move(backend));
    TokenStore tokens(secure, settings);

    // The first read does the move: it finds the record in the settings, returns it decoded, and
    // leaves the settings without the key.
    const std::optional<Tokens> read = await(tokens.read());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->accessToken, "a1");
    EXPECT_FALSE(settings.contains("tokenString"));
    // The move's write may still be waiting in the secure store, so it is flushed before the
    // backend's contents are compared.
    QCoro::waitFor(secure.flush());
    EXPECT_EQ(memory.contents().at("tokenString"), storedTokens);

    // The file as the next start reads it.
    ASSERT_TRUE(settings.sync());
    SettingsStore reopened(home.path() + "/settings.ini");
    EXPECT_FALSE(reopened.contains("tokenString"));
}

TEST(TokenStoreTest, UndecodableTokensReadAsNone)
{
    tambrix::test::IsolatedHome home;
    SettingsStore settings(home.path() + "/settings.ini");
    SecureStore secure(std::make_unique<MemorySecretBackend>());
    TokenStore tokens(secure, settings);
    // One text that is no JSON, one that is JSON but no object, and one object that lacks the
    // other token fields.
    for (const QString& text : { QString("not json"), QString("[]"), QString(R"({"accessToken":"a"})") })
    {
        tokens.writeText(text);
        EXPECT_FALSE(await(tokens.read()).has_value()) << text.toStdString();
        // The raw text is still there after the failed decoding: reading a bad record does not
        // delete it.
        EXPECT_EQ(await(tokens.readText()), text);
    }
    tokens.remove();
    EXPECT_FALSE(await(tokens.readText()).has_value());
}

TEST(KeyringSecretBackendTest, WithoutASessionBusSecretsGoToTheUserOnlyFile)
{
    tambrix::test::IsolatedHome home;
    // The variable belongs to the whole process, so its value is kept here and put back at the end
    // for the tests that run later.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString path = home.path() + "/data/Tambrix/secrets.json";
    KeyringSecretBackend keyring("TambrixTest", std::make_unique<FileSecretBackend>(path));
    QCoro::waitFor(keyring.write("tokenString", storedTokens));
    // The file's existence shows that the write went to the fallback; a read through the same
    // object could not tell the two places apart.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(await(keyring.read("tokenString")), storedTokens);
    QCoro::waitFor(keyring.remove("tokenString"));
    EXPECT_FALSE(await(keyring.read("tokenString")).has_value());
    // qgetenv gives an empty array for an unset variable as well as for an empty one, and in both
    // cases the variable simply stays unset.
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}
