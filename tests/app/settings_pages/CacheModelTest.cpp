// The cache model on a temporary cache root: the size text, the walk that neither follows nor counts links,
// the deletion and its guards, and the failures that must leave both flags clear.
#include "models/provider/CacheModel.h"

#include "AppTestSupport.h"
#include "CacheFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

} // namespace

// formatSize() divides by 1024 while the value is at least that large, then writes one decimal:
// 1536 / 1024 gives "1.5 KB". Bytes get the decimal too, and a negative count reads as zero.
TEST(CacheModelFormat, UnitsByWholeStepsWithOneDecimal)
{
    struct Case
    {
        // The larger cases need 64 bits: 3221225472 is already past what a signed 32-bit integer
        // holds.
        std::int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        { -5, "0 B" },
        { 0, "0 B" },
        { 500, "500.0 B" },
        { 1023, "1023.0 B" },
        { 1024, "1.0 KB" },
        { 1536, "1.5 KB" },
        { 1048575, "1024.0 KB" }, // the unit is chosen before the rounding
        { 1048576, "1.0 MB" },
        { 3221225472, "3.0 GB" },
        { std::int64_t(2048) * 1024 * 1024 * 1024, "2048.0 GB" }, // no unit past GB
    };
    for (const Case& c : cases)
        EXPECT_EQ(CacheModel::formatSize(c.bytes), c.text) << c.bytes;
    // The decimal separator is the interface language's; no grouping within the figures.
    EXPECT_EQ(CacheModel::formatSize(708104807, QLocale(QLocale::German)), "675,3 MB");
    // 708104807 / 1048576 is about 675.301, so the MB figure is 675.3 and only the separator
    // changes with the locale. 1024,0 KB shows that a four-digit figure stays free of a thousands
    // separator.
    EXPECT_EQ(CacheModel::formatSize(1048575, QLocale(QLocale::Spanish)), "1024,0 KB");
    EXPECT_EQ(CacheModel::formatSize(708104807, QLocale(QLocale::Japanese)), "675.3 MB");
}

class CacheModelTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes or deletes under an
    // invalid temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(outside.isValid());
    }

    // The root is looked up through the fixture, so a model built from this must not outlive it.
    // With measureAtStart off, a test decides itself when measuring begins. Tests that need a
    // failure replace a single function in the returned copy.
    CacheModel::Dependencies dependencies()
    {
        CacheModel::Dependencies given;
        given.root = [this] { return root.path(); };
        given.measureAtStart = false;
        return given;
    }

    QString inRoot(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }

    QTemporaryDir root;
    QTemporaryDir outside;
};

// The expected size is 300 + 200 + 24 = 524. Following either link would add the 100000 bytes of
// big.bin, and counting the neighbouring folder would add 5000. The same tree is then cleared, to
// show that deletion keeps to the same limits.
TEST_F(CacheModelTest, MeasuresTheThreeFoldersAndNeitherFollowsNorCountsLinks)
{
    writeFile(inRoot("tooltips/12.mp3"), 300);
    writeFile(inRoot("courses/song/basic/track.mid"), 200);
    writeFile(inRoot("libCachedImageData/ab12"), 24);
    writeFile(inRoot("other/not-ours.bin"), 5000); // beside the three folders: not counted
    writeFile(outside.path() + "/big.bin", 100000);
    fs::create_symlink((outside.path() + "/big.bin").toStdString(), inRoot("courses/link.bin").toStdString());
    fs::create_directory_symlink(outside.path().toStdString(), inRoot("tooltips/linked-folder").toStdString());

    CacheModel model(dependencies());
    int notices = 0;
    QObject::connect(&model, &CacheModel::changed, [&notices] { ++notices; });
    QCoro::waitFor(model.calculateCacheSize());
    EXPECT_EQ(model.cacheSize(), 524);
    EXPECT_FALSE(model.isCalculating());
    // One measurement gives exactly two change signals, so an additional emission during the run
    // fails here.
    EXPECT_EQ(notices, 2);

    EXPECT_TRUE(QCoro::waitFor(model.clearCache()));
    // No new measurement is asked for: the size has to be zero once the clearing task has
    // finished.
    EXPECT_EQ(model.cacheSize(), 0);
    EXPECT_FALSE(model.isClearing());
    EXPECT_FALSE(QFileInfo::exists(inRoot("courses")));
    EXPECT_FALSE(QFileInfo::exists(inRoot("tooltips")));
    EXPECT_TRUE(QFileInfo::exists(inRoot("other/not-ours.bin")));
    // A deletion that went through linked-folder would have removed this file, which lies outside
    // the cache root.
    EXPECT_TRUE(QFileInfo(outside.path() + "/big.bin").size() == 100000); // the link went, not its target
}

// The temporary root starts out empty. Missing folders count as nothing to measure and nothing to
// delete, not as an error.
TEST_F(CacheModelTest, NoFoldersReadZeroAndClearingSucceeds)
{
    CacheModel model(dependencies());
    QCoro::waitFor(model.calculateCacheSize());
    EXPECT_EQ(model.formatCacheSize(), "0 B");
    EXPECT_TRUE(QCoro::waitFor(model.clearCache()));
}

TEST_F(CacheModelTest, ASecondClearWhileOneRunsAnswersFalseAndChangesNothing)
{
    writeFile(inRoot("courses/a.mp3"), 10);
    CacheModel model(dependencies());
    auto first = model.clearCache(); // eager: the flag is set before the first wait
    EXPECT_TRUE(model.isClearing());
    EXPECT_FALSE(QCoro::waitFor(model.clearCache()));
    // The first task is still pending after the refused call and must end normally. A QCoro task
    // can only be moved, hence the std::move.
    EXPECT_TRUE(QCoro::waitFor(std::move(first)));
    EXPECT_FALSE(model.isClearing());
}

// The result depends on the folder order: tooltips gives 100, then courses throws and the walk
// ends. Skipping the bad file and going on would give 150, with the 50 bytes of
// libCachedImageData.
TEST_F(CacheModelTest, AFileThatCannotBeReadGivesTheSumSoFar)
{
    writeFile(inRoot("tooltips/1.mp3"), 100);
    writeFile(inRoot("courses/unreadable.mp3"), 40);
    writeFile(inRoot("libCachedImageData/cd34"), 50);
    CacheModel::Dependencies given = dependencies();
    // Only the one file name fails; other files get their real size, so the partial sum comes from
    // the disk.
    given.fileSize = [](const fs::path& path) -> std::uintmax_t {
        if (path.filename() == "unreadable.mp3")
            throw fs::filesystem_error("cannot read", path, std::make_error_code(std::errc::permission_denied));
        return fs::file_size(path);
    };
    CacheModel model(std::move(given));
    QCoro::waitFor(model.calculateCacheSize());
    EXPECT_EQ(model.cacheSize(), 100);
    EXPECT_FALSE(model.isCalculating());
}

// tooltips is removed before courses throws, and that deletion is not undone. A change in the
// order of the folders would change what is left here.
TEST_F(CacheModelTest, AFailedDeletionAnswersFalseClearsTheFlagAndKeepsWhatWentBefore)
{
    writeFile(inRoot("tooltips/1.mp3"), 100);
    writeFile(inRoot("courses/a.mp3"), 40);
    CacheModel::Dependencies given = dependencies();
    given.removeFolder = [](const fs::path& folder) {
        if (folder.filename() == "courses")
            throw std::runtime_error("device busy");
        fs::remove_all(folder);
    };
    CacheModel model(std::move(given));
    EXPECT_FALSE(QCoro::waitFor(model.clearCache()));
    EXPECT_FALSE(model.isClearing());
    EXPECT_FALSE(model.isCalculating());
    EXPECT_FALSE(QFileInfo::exists(inRoot("tooltips")));
    EXPECT_TRUE(QFileInfo::exists(inRoot("courses/a.mp3")));
}

// The file on disk makes the zero meaningful: it comes from the failed root lookup, not from an
// empty cache. Both tasks have to absorb the exception and lower their flag.
TEST_F(CacheModelTest, AFailingRootLeavesZeroAndNoRunningMeasurement)
{
    writeFile(inRoot("courses/a.mp3"), 40);
    CacheModel::Dependencies given = dependencies();
    // The return type must be written out: a body that only throws would otherwise be deduced as
    // returning void.
    given.root = []() -> QString { throw std::runtime_error("no cache folder"); };
    CacheModel model(std::move(given));
    QCoro::waitFor(model.calculateCacheSize());
    EXPECT_EQ(model.cacheSize(), 0);
    EXPECT_FALSE(model.isCalculating());
    EXPECT_FALSE(QCoro::waitFor(model.clearCache()));
    EXPECT_FALSE(model.isClearing());
}
