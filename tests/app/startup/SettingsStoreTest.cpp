// The settings file as the next start reads it: whatever the store was told last, whether the worker wrote
// it, sync() did, or the store's end.
#include "AppTestSupport.h"
#include "utils/SettingsStore.h"
#include "utils/WorkerPool.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class SettingsStoreTest : public ::testing::Test
{
protected:
    QString path() const { return home.path() + "/config/settings.ini"; }

    // The keys and raw values in the file, read from a copy so that no reader of the file itself is made.
    QMap<QString, QString> stored() const
    {
        const QTemporaryDir folder;
        const QString copy = folder.filePath("settings.ini");
        QMap<QString, QString> values;
        if (!QFile::copy(path(), copy))
            return values;
        const QSettings reader(copy, QSettings::IniFormat);
        for (const QString& key : reader.allKeys())
            values.insert(key, reader.value(key).toString());
        return values;
    }

    // Lets a scheduled write run on the worker and report back.
    static void letTheWorkerWrite()
    {
        tambrix::test::runEventLoopUntil([] { return false; }, 50);
        workerPool().waitForDone(3000);
        tambrix::test::runEventLoopUntil([] { return false; }, 50);
    }

    tambrix::test::IsolatedHome home;
};

TEST_F(SettingsStoreTest, TheFileHoldsWhatTheStoreWasToldLastAfterEachKindOfChange)
{
    struct Case
    {
        const char* name;
        std::function<void(SettingsStore&)> change;
        QMap<QString, QString> expected;
    };
    const std::vector<Case> cases = {
        { "a value of each type", [](SettingsStore& s) { s.setString("name", "Ada, Lovelace"); s.setBool("sheetMusic", true); s.setInt("kit", 5); s.setDouble("volume", 0.25); },
          { { "name", "s:Ada, Lovelace" }, { "sheetMusic", "b:true" }, { "kit", "i:5" }, { "volume", "d:0.25" } } },
        // The signed-in user's values, written, then a sign-out's clear and the Standard kit: none comes back.
        { "a clear after a written change", [](SettingsStore& s) { s.setInt("kit", 5); s.setString("user", "drummer1"); letTheWorkerWrite(); s.clear(); s.setInt("kit", 1); },
          { { "kit", "i:1" } } },
        { "a key removed with the keys below it", [](SettingsStore& s) { s.setString("profile", "x"); s.setString("profile/name", "a"); s.setString("profiles", "kept"); letTheWorkerWrite(); s.remove("profile"); },
          { { "profiles", "s:kept" } } },
        { "a value set again while the last write was under way", [](SettingsStore& s) { s.setInt("kit", 2); QCoreApplication::processEvents(); s.setInt("kit", 3); },
          { { "kit", "i:3" } } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        auto store = std::make_unique<SettingsStore>(path());
        c.change(*store);
        EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return stored() == c.expected; }, 3000))
            << "written on the worker: " << QStringList(stored().keys()).join(' ').toStdString();
        ASSERT_TRUE(store->sync());
        EXPECT_EQ(stored(), c.expected) << "written by sync()";
        store.reset();
        const SettingsStore reopened(path());
        for (auto entry = c.expected.cbegin(); entry != c.expected.cend(); ++entry)
            EXPECT_TRUE(reopened.contains(entry.key())) << entry.key().toStdString();
        EXPECT_EQ(stored(), c.expected) << "after the store's end";
    }
}

TEST_F(SettingsStoreTest, AChangeMadeJustBeforeTheStoreGoesReachesTheFile)
{
    {
        SettingsStore store(path());
        store.setString("language", "de");
        store.setBool("onboardingDone", true);
    } // no turn of the loop in between
    const SettingsStore reopened(path());
    EXPECT_EQ(reopened.getString("language"), "de");
    EXPECT_EQ(reopened.getBool("onboardingDone"), true);
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeOrAForeignValueReadsAsMissingAndIsKept)
{
    ASSERT_TRUE(QDir().mkpath(home.path() + "/config"));
    {
        QSettings foreign(path(), QSettings::IniFormat);
        foreign.setValue("kit", "i:seven");
        foreign.setValue("untagged", "plain");
    }
    SettingsStore store(path());
    EXPECT_EQ(store.getInt("kit"), std::nullopt);
    EXPECT_EQ(store.getString("kit"), std::nullopt);
    EXPECT_EQ(store.getString("untagged"), std::nullopt);
    store.setBool("other", false);
    ASSERT_TRUE(store.sync());
    EXPECT_EQ(stored().value("untagged"), "plain") << "a value the store does not read is still not lost";
}

} // namespace
