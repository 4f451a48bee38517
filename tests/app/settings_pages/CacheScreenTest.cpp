// The stored-songs page offscreen on a temporary cache root: the measured size, the confirmation with the
// size in its question, cancel and confirm.
#include "LayoutCheck.h"
#include "PagesFixture.h"

#include "AppTestSupport.h"
#include "models/provider/CacheModel.h"
#include "screens/settings/CacheScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/settings/ClearCacheDialog.h"
#include "widgets/settings/SettingsButton.h"
#include "widgets/settings/SettingsTrailingText.h"
#include "CacheFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

} // namespace

// Puts the page over a real model and a real folder, so that a click runs through dialog, model
// and disk. Each test begins with the size already measured.
class CacheScreenTest : public PagesFixture
{
protected:
    // The song is written before the page opens, so the first measurement finds it. Nothing here
    // calls calculateCacheSize() and measureAtStart is off: opening the page is what starts the
    // measurement. The wait lets it end, and the last processEvents() delivers what is still
    // queued for the labels.
    void SetUp() override
    {
        PagesFixture::SetUp();
        writeFile(root.path() + "/courses/song/track.mp3", 1536);
        CacheModel::Dependencies given;
        given.root = [this] { return root.path(); };
        given.measureAtStart = false;
        model = std::make_unique<CacheModel>(std::move(given));
        screen = new CacheScreen(*model);
        navigator->push(new PageRoute(screen));
        advance(400);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !model->isCalculating(); }));
        QApplication::processEvents();
    }

    // The page was built on the model, so the model is released only after the base class has
    // taken down the pages.
    void TearDown() override
    {
        PagesFixture::TearDown();
        model.reset();
    }

    // Gives null unless the confirmation is the top page, so the tests also use it to check that
    // the dialog opened.
    ClearCacheDialog* dialog() const { return qobject_cast<ClearCacheDialog*>(topPage()); }

    void pressClear()
    {
        SettingsButton* row = screen->clearButton();
        // The click goes to the middle of the row's card, in the row's own coordinates, not to the
        // middle of the whole widget.
        QTest::mouseClick(row, Qt::LeftButton, {}, row->cardRect().center());
        advance(400);
    }

    QTemporaryDir root;
    std::unique_ptr<CacheModel> model;
    CacheScreen* screen = nullptr;
};

// The one song has 1536 bytes, and 1536 / 1024 gives the 1.5 KB expected both on the page and in
// the question.
TEST_F(CacheScreenTest, ShowsTheMeasuredSizeAndCancelKeepsEverything)
{
    EXPECT_EQ(screen->sizeText()->text(), "1.5 KB");
    EXPECT_TRUE(screen->clearButton()->showsDisclosure());
    EXPECT_EQ(screen->clearButton()->titleView()->text(), "Clear All Songs");
    screenshot(QStringLiteral("stored-songs"));

    pressClear();
    ASSERT_NE(dialog(), nullptr);
    const QList<QLabel*> labels = dialog()->findChildren<QLabel*>();
    // The whole text is compared, including the space before the line break, so a change of
    // wording must be repeated here.
    const bool asksWithSize = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text() == "Are you sure you want to delete all stored songs (1.5 KB)? \nYou'll need to download them again to play them.";
    });
    EXPECT_TRUE(asksWithSize);
    screenshot(QStringLiteral("stored-songs-confirmation"));
    QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton);
    advance(400);
    EXPECT_EQ(topPage(), screen);
    EXPECT_FALSE(model->isCalculating());
    EXPECT_TRUE(QFileInfo::exists(root.path() + "/courses/song/track.mp3"));
}

// The dialog closes first, then the deletion is awaited through the model's flag. The label must
// reach zero without the page being opened again.
TEST_F(CacheScreenTest, ConfirmDeletesTheSongsAndTheSizeFallsToZero)
{
    pressClear();
    ASSERT_NE(dialog(), nullptr);
    QTest::mouseClick(dialog()->confirmButton(), Qt::LeftButton);
    advance(400);
    EXPECT_EQ(topPage(), screen);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !model->isClearing(); }));
    QApplication::processEvents();
    EXPECT_EQ(screen->sizeText()->text(), "0 B");
    EXPECT_TRUE(screen->clearButton()->showsDisclosure());
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/courses"));
}

TEST_F(CacheScreenTest, WhileADeletionRunsTheRowHasNoAction)
{
    // The returned task is dropped, but the coroutine runs on without it. Its end is therefore
    // awaited through isClearing().
    model->clearCache(); // the flag is set, and the page told, before the task first waits
    EXPECT_FALSE(screen->clearButton()->showsDisclosure());
    EXPECT_FALSE(screen->clearButton()->isEnabled());
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !model->isClearing(); }));
    QApplication::processEvents();
    EXPECT_TRUE(screen->clearButton()->isEnabled());
}

// The page in the tab column at both window sizes and in three languages, with a size that needs a decimal
// separator: the value is shown whole, in the language's figures.
TEST_F(CacheScreenTest, ThePageFitsTheColumnInEveryLanguage)
{
    QFile sparse(root.path() + "/courses/song/long.mp3"); // sized without writing its bytes
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // The 1536 bytes of track.mp3 are taken off so that both files together make 708104807 bytes,
    // shown as 675.3 MB or with a decimal comma.
    ASSERT_TRUE(sparse.resize(708104807 - 1536));
    sparse.close();
    model->calculateCacheSize();
    // The size must be final before the layouts are checked, since the pages created below share
    // this one model.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !model->isCalculating(); }));
    tambrix::test::checkLayouts({ { "stored-songs", [this](QWidget* host) { return new CacheScreen(*model, host); },
                                    [] { QApplication::processEvents(); }, true } });
}
