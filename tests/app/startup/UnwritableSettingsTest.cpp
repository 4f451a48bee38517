// A settings file that cannot be written: every change stays readable for the rest of the run, the user is
// told once, and the file takes all of them once it can be written again.
#include "RootFixture.h"

#include "models/enums/utils/TabBarItem.h"
#include "models/provider/CourseModel.h"
#include "models/provider/TabBarModel.h"
#include "widgets/TambrixToast.h"
#include "widgets/courses/SheetMusicRowWidget.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class UnwritableSettingsTest : public RootFixture
{
protected:
    // A folder where the file was: no user, root included, can write the file there.
    void blockTheFile()
    {
        ASSERT_TRUE(settings->sync());
        ASSERT_TRUE(QFile::remove(settingsPath()));
        ASSERT_TRUE(QDir().mkpath(settingsPath()));
    }
    void freeTheFile() { ASSERT_TRUE(QDir(settingsPath()).removeRecursively()); }

    // The file as the next start reads it. Read from a copy: a reader of the file itself would share the
    // store's values still owed to the disk.
    QString storedText(const QString& key) const
    {
        const QTemporaryDir folder;
        const QString copy = folder.filePath("settings.ini");
        if (!QFile::copy(settingsPath(), copy))
            return "(no file)";
        return QSettings(copy, QSettings::IniFormat).value(key).toString();
    }
};

TEST_F(UnwritableSettingsTest, ARefusedWriteIsToldOnceKeepsTheValuesAndIsMadeUpForOnceTheFileCanBeWritten)
{
    QSignalSpy refused(settings.get(), &SettingsStore::writeRefused);
    blockTheFile();

    settings->setString("city", "Leipzig");
    // Changes are written on the next turn.
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return refused.count() == 1; }, 3000));
    settings->setBool("sheetMusicEnabled", true);
    settings->remove("city");
    EXPECT_FALSE(settings->sync());
    EXPECT_EQ(refused.count(), 1) << "told once while the file stays unwritable";
    EXPECT_EQ(settings->getBool("sheetMusicEnabled"), true) << "the value lives on in memory";
    EXPECT_FALSE(settings->contains("city"));

    freeTheFile();
    settings->setInt("selectedDrumKit", 5);
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return storedText("selectedDrumKit") == "i:5"; }, 3000));
    EXPECT_EQ(storedText("sheetMusicEnabled"), "b:true") << "a change made while refused reaches the file";
    EXPECT_EQ(storedText("selectedDrumKit"), "i:5");
    EXPECT_EQ(storedText("city"), "");

    blockTheFile();
    settings->setBool("sheetMusicEnabled", false);
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return refused.count() == 2; }, 3000))
        << "a new refusal after a written change is told again";
    tambrix::test::runEventLoopUntil([] { return false; }, 200);
    EXPECT_EQ(refused.count(), 2) << "and told once";
}

TEST_F(UnwritableSettingsTest, TheSheetMusicSwitchSaysItsChangeCouldNotBeSavedAndKeepsWorking)
{
    finishOnboarding();
    TambrixApp& root = buildRoot(QSize(1440, 900));
    showAndWaitForFirstFrame();
    providers->read<TabBarModel>().changeSelectedTabBar(TabBarItemContent::index(TabBarItem::courses));
    SheetMusicRowWidget* row = nullptr;
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return (row = root.findChild<SheetMusicRowWidget*>()) != nullptr; }, 3000))
        << "the courses tab shows its sheet-music switch";
    TambrixSegmentedControl* segments = row->control();
    blockTheFile();

    QTest::mouseClick(segments, Qt::LeftButton, {}, QPoint(segments->width() * 3 / 4, segments->height() / 2));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return !tambrix::test::shownToasts(root).empty(); }, 2000));
    const auto toasts = tambrix::test::shownToasts(root);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].texts.value(0), "Your change could not be saved: the disk is full or cannot be written to.");
    EXPECT_EQ(toasts[0].imageAsset, TambrixToast::errorImage);
    QTest::qWait(600); // the toast and the tab's page slide in
    root.grab().save(QDir::current().absoluteFilePath("artefacts/settings-not-saved.png"));
    EXPECT_TRUE(providers->read<CourseModel>().sheetMusicEnabled()) << "the switch still works";

    freeTheFile();
    QTest::mouseClick(segments, Qt::LeftButton, {}, QPoint(segments->width() / 4, segments->height() / 2));
    EXPECT_TRUE(tambrix::test::runEventLoopUntil(
        [&] { return storedText(CourseModel::sheetMusicKey) == "b:false"; }, 3000));
    EXPECT_EQ(tambrix::test::shownToasts(root).size(), 1u) << "a written change tells nothing";
}
