// Storage faults as the user meets them: a damaged or incomplete database found at start, and a disk that
// refuses writes while the program runs (full, or turned read-only under it). Each fault ends in the message
// the user is shown and, once the disk takes writes again, a program whose kit switch and course refresh work.
#include "DrumKitFixture.h"

#include "FailingDiskVfs.h"
#include "LocalizationScope.h"
#include "LookupAppLocalizations.h"
#include "models/provider/CourseModel.h"
#include "screens/courses/CoursesScreen.h"
#include "screens/drum_kit/DrumKitGridScreen.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/UserDatabaseService.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/TambrixToast.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/courses/CourseCard.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

QString databasePath(const QString& home) { return home + "/data/korvanta_database.db"; }

void damagePages(const QString& path) { ASSERT_TRUE(tambrix::test::damageDatabasePages(path)); }

void dropCourseTables(const QString& path)
{
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE);
    file.exec("PRAGMA foreign_keys = OFF");
    file.exec("DROP TABLE chapters");
    file.exec("DROP TABLE courses");
}

} // namespace

class StorageFaultsTest : public DrumKitFixture
{
protected:
    void SetUp() override
    {
        DrumKitFixture::SetUp();
        scope = new LocalizationScope(&window, { "en" });
        root = new Navigator(&window);
        NavigatorKeys::applicationKey() = root;
        window.resize(400, 800);
        root->resize(window.size());
    }

    void TearDown() override
    {
        delete kitScreen;
        delete coursesScreen;
        courseModel = nullptr;
        NavigatorKeys::applicationKey() = nullptr;
        DrumKitFixture::TearDown();
    }

    // A signed-in program on a fresh database; `atStart` may damage the file, which the next start finds.
    void startProgram(const std::function<void(const QString& path)>& atStart)
    {
        delete kitScreen;
        delete coursesScreen;
        qDeleteAll(window.findChildren<TambrixToastWidget*>());
        Providers::install(nullptr);
        DatabaseHandler::close();
        QDir(home.path() + "/data").removeRecursively();
        settings->remove("selectedDrumKit");
        openDatabase();
        signInThroughTheApplication();
        if (atStart)
        {
            DatabaseHandler::close();
            atStart(databasePath(home.path()));
            openDatabase();
        }
        createModel(std::make_unique<UserModel>(UserDatabaseService::getUserFromDatabase()));
        auto courses = std::make_unique<CourseModel>(settings.get());
        courseModel = courses.get();
        Providers::shared().provideAs<CourseTarget>(std::move(courses));
        refreshCourses(); // the earlier list, stored
        run(CoursesApiService::getTooltips(*courseModel)); // so the page starts no fetch that outlives a row
        kitScreen = new DrumKitGridScreen(root);
        CoursesScreen::Models pages;
        pages.courses = courseModel;
        coursesScreen = new CoursesScreen(pages, root);
        window.show();
        QApplication::processEvents();
    }

    void refreshCourses() { run(CoursesApiService::getCourses(*courseModel)); }

    void switchTo(const QString& kit) { run(kitScreen->switchKit(kitPosition(kit))); }

    QStringList shownCourseTitles() const
    {
        QStringList titles;
        for (const CourseCard* card : coursesScreen->cards())
            titles << (card->course() ? card->course()->title : QStringLiteral("(grey)"));
        return titles;
    }

    // Read as the next start would, beside the program's own connection: what reached the file.
    int valueOnDisk(const std::string& query) const
    {
        SQLite::Database file(databasePath(home.path()).toStdString(), SQLite::OPEN_READONLY);
        return file.execAndGet(query).getInt();
    }
    bool transactionLeftOpen() const { return sqlite3_get_autocommit(DatabaseHandler::database().getHandle()) == 0; }

    QWidget window;
    LocalizationScope* scope = nullptr;
    Navigator* root = nullptr;
    DrumKitGridScreen* kitScreen = nullptr;
    CoursesScreen* coursesScreen = nullptr;
    CourseModel* courseModel = nullptr;
};

TEST_F(StorageFaultsTest, EachFaultEndsInItsMessageAndAWorkingProgramOnceTheDiskTakesWritesAgain)
{
    FailingDiskVfs disk; // every database opened from here writes through it
    const auto english = lookupAppLocalizations(QLocale("en"));
    using Fault = FailingDiskVfs::Fault;
    struct Row
    {
        const char* fault;
        std::function<void(const QString&)> atStart;
        Fault whileRunning;
        QStringList messages; // the toasts of one refused kit switch and two refused course refreshes
    };
    const Row rows[] = {
        // Found at start and rebuilt: nothing to tell, the program simply works.
        { "damaged page", &damagePages, Fault::none, {} },
        { "missing table", &dropCourseTables, Fault::none, {} },
        { "read-only folder", nullptr, Fault::readOnly, { english->storageWriteError(), english->coursesNotStoredError() } },
        { "full disk", nullptr, Fault::full, { english->storageWriteError(), english->coursesNotStoredError() } },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.fault);
        startProgram(row.atStart);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList earlierCourses = shownCourseTitles();
        ASSERT_FALSE(earlierCourses.isEmpty());
        ASSERT_FALSE(earlierCourses.contains("(grey)"));
        // The server keeps the last row's choice: each row switches away from the kit it starts with.
        const QString earlierKit = model().selectedDrumKit()->name;
        const QString target = earlierKit == "Jazz" ? "Rock" : "Jazz";
        const std::optional<int> targetId = model().drumKits()[static_cast<size_t>(kitPosition(target))].id;

        disk.setFault(row.whileRunning);
        const int refusedBefore = disk.refusedWrites();
        if (row.whileRunning != Fault::none)
        {
            switchTo(target);
            EXPECT_EQ(model().selectedDrumKit()->name, earlierKit) << "the earlier kit stays";
            refreshCourses();
            refreshCourses();
            EXPECT_EQ(shownCourseTitles(), earlierCourses) << "the earlier courses stay shown";
            EXPECT_GT(disk.refusedWrites(), refusedBefore);
            EXPECT_FALSE(transactionLeftOpen()) << "a refused commit would hold every later change back";
        }
        QStringList messages;
        for (const auto& toast : tambrix::test::shownToasts(window))
        {
            messages << toast.texts.value(0);
            EXPECT_EQ(toast.imageAsset, TambrixToast::errorImage) << "a disk fault is not a lost network";
        }
        EXPECT_EQ(messages, row.messages);

        // Writes succeed again: the same session switches kits and stores a refreshed list.
        disk.setFault(Fault::none);
        switchTo(target);
        EXPECT_EQ(model().selectedDrumKit()->name, target);
        if (UserDatabaseService::getUserFromDatabase())
            EXPECT_EQ(valueOnDisk("SELECT selected_drum_kit_id FROM users"), targetId.value_or(-1));
        else // a rebuilt file holds no user: the choice of a signed-out learner
            EXPECT_EQ(settings->getInt("selectedDrumKit"), targetId.value_or(-1));
        DatabaseHandler::database().exec("DELETE FROM courses");
        refreshCourses();
        EXPECT_GT(valueOnDisk("SELECT COUNT(*) FROM courses"), 0);
        EXPECT_EQ(shownCourseTitles(), earlierCourses);
        EXPECT_EQ(tambrix::test::shownToasts(window).size(), static_cast<size_t>(row.messages.size())) << "nothing more to tell";
    }
}

TEST_F(StorageFaultsTest, ARefusedCourseListOnAnEmptyPageShowsTheAnswerAndTellsAgainAfterAStoredOne)
{
    FailingDiskVfs disk;
    startProgram(nullptr);
    const QStringList answer = shownCourseTitles();
    courseModel->updateCourses({}); // as at start, before the first list
    disk.setFault(FailingDiskVfs::Fault::full);
    refreshCourses();
    EXPECT_EQ(shownCourseTitles(), answer) << "the page is never grey for a list that arrived";
    disk.setFault(FailingDiskVfs::Fault::none);
    refreshCourses();
    disk.setFault(FailingDiskVfs::Fault::full);
    refreshCourses();
    EXPECT_EQ(tambrix::test::shownToasts(window).size(), 2u) << "a refusal after a stored list is told again";
}

TEST_F(StorageFaultsTest, TheCoursesPageTellsOfARefusedListInTheUsersLanguage)
{
    FailingDiskVfs disk;
    startProgram(nullptr);
    QDir().mkpath("artefacts");
    kitScreen->hide();
    for (const char* language : { "en", "de" })
    {
        SCOPED_TRACE(language);
        qDeleteAll(window.findChildren<TambrixToastWidget*>());
        scope->setSystemLanguages({ language });
        run(CoursesApiService::getCourses(*courseModel)); // stored: a later refusal is told
        disk.setFault(FailingDiskVfs::Fault::full);
        refreshCourses();
        disk.setFault(FailingDiskVfs::Fault::none);
        const auto toasts = tambrix::test::shownToasts(window);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].texts.value(0), lookupAppLocalizations(QLocale(language))->coursesNotStoredError());
        for (const QSize size : { QSize(831, 751), QSize(1440, 900) })
        {
            window.resize(size);
            root->resize(size);
            coursesScreen->resize(size);
            QTest::qWait(400); // the toast slides in
            window.grab().save(QStringLiteral("artefacts/courses-not-stored-%1-%2.png").arg(language).arg(size.width()));
        }
    }
}
