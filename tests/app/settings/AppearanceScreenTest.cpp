// The appearance page offscreen: the two cards, the accent grid, and the choices kept across a restart;
// the preview painter's gradient probed in pixels.
#include "LayoutCheck.h"
#include "LocalizationScope.h"

#include "models/provider/AppearanceModel.h"
#include "screens/account/AppearanceScreen.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/painters/AppearancePreviewPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/settings/AppearanceButton.h"
#include "widgets/settings/ThemeColorGrid.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Paints the gradient onto a transparent image and returns it for probing. The fill matters: a new
// QImage holds undefined pixels, and the corner check relies on untouched ones having alpha 0.
QImage paintedCard(const std::vector<QColor>& colors, QSize size = { 140, 190 })
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    AppearancePreviewPainter(colors).paint(painter, size);
    return image;
}

// Largest difference in red, green or blue, with alpha left out. For (255, 22, 68) against (250,
// 30, 60) the gaps are 5, 8 and 8, so the result is 8.
int channelGap(QColor a, QColor b)
{
    return std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
}

} // namespace

TEST(ThemeColorGridTest, CellsMapToAccentsAroundTheEmptyCell)
{
    std::vector<std::optional<int>> accents;
    for (int cell = 0; cell < ThemeColorGrid::cellCount; ++cell)
        accents.push_back(ThemeColorGrid::accentForCell(cell));
    // Cell 7 is the gap, so cells before it carry their own number and cells after it one less:
    // cell 8 holds accent 7 and cell 13 accent 12.
    const std::vector<std::optional<int>> expected { 0, 1, 2, 3, 4, 5, 6, std::nullopt, 7, 8, 9, 10, 11, 12 };
    EXPECT_EQ(accents, expected);
    // One past the last cell gives no accent instead of wrapping round or clamping to 12.
    EXPECT_EQ(ThemeColorGrid::accentForCell(14), std::nullopt);
    EXPECT_EQ(ThemeColorGrid::cellColor(8, AppearanceType::light), QColor(0xFF7F7FDD));
    // Accent 0 means no accent, so its colour depends on the appearance: white when light, black
    // when dark.
    EXPECT_EQ(ThemeColorGrid::cellColor(0, AppearanceType::light), QColor(Qt::white));
    EXPECT_EQ(ThemeColorGrid::cellColor(0, AppearanceType::dark), QColor(Qt::black));
}

TEST(AppearancePreviewPainterTest, TheGradientRunsFromTheReversedColoursToTheBackground)
{
    EXPECT_EQ(AppearancePreviewPainter::gradientColors({ QColor(1, 1, 1), QColor(2, 2, 2) }, QColor(3, 3, 3)),
        (std::vector<QColor> { QColor(2, 2, 2), QColor(1, 1, 1), QColor(3, 3, 3) }));

    // The light card without an accent stays within its two greys everywhere.
    const QImage light = paintedCard(AppearancePreviewPainter::gradientColors({ QColor(0xFFEBEBEB), QColor(0xFFEBEBEB) }, QColor(0xFFEFEFEF)));
    // The probes lie near the top edge, in the upper left and near the bottom edge, so both ends
    // of the gradient are covered.
    for (const QPoint probe : { QPoint(70, 8), QPoint(30, 40), QPoint(60, 186) })
    {
        const QColor pixel = light.pixelColor(probe);
        // A blend of 0xEB and 0xEF cannot leave that range, so a value outside it would mean a
        // foreign colour was mixed in. Equal red and blue rule out a tint.
        EXPECT_GE(pixel.red(), 0xEB) << probe.x() << "," << probe.y();
        EXPECT_LE(pixel.red(), 0xEF) << probe.x() << "," << probe.y();
        EXPECT_EQ(pixel.red(), pixel.blue());
    }
    EXPECT_EQ(light.pixelColor(0, 0).alpha(), 0) << "the corners are rounded";

    // The dark card with accent 12: red at the focus at the bottom, fading to black towards the top.
    const QImage dark = paintedCard(AppearancePreviewPainter::gradientColors({ QColor(0xFFFF1644) }, Qt::black));
    // The probe is two pixels above the bottom edge and may already have faded a little, hence the
    // allowance of 32 per channel.
    EXPECT_LE(channelGap(dark.pixelColor(60, 188), QColor(0xFFFF1644)), 32);
    const QColor top = dark.pixelColor(70, 8);
    EXPECT_LT(top.red(), 0x50);
    EXPECT_GT(dark.pixelColor(60, 150).red(), top.red());
}

// Runs the real page over a real settings file in a temporary folder. Taps go in as mouse events,
// and the results are read from the model, from the widgets and from grabbed pixels.
class AppearanceScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        // The shared scheduler is set before the model and the widgets are built, so whatever they
        // schedule during construction lands on the manual one.
        Scheduler::setShared(&scheduler);
        settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
        model = std::make_unique<AppearanceModel>(settings.get());
        QApplication::processEvents();
        window.resize(375, 640);
        // Parented to the window, which deletes it, and made before the screen so that the texts
        // are there when the screen is built.
        new LocalizationScope(&window, { "en-US" });
        screen = new AppearanceScreen(*model, &window);
        screen->resize(window.size());
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Queued events are handled while the manual scheduler is still shared; the pointer is
        // cleared after that.
        QApplication::processEvents();
        Scheduler::setShared(nullptr);
    }

    // Asks the grid for the cell's centre, so the taps follow its layout without fixed
    // coordinates, then lets queued updates run before the caller checks anything.
    void tapCell(int cell)
    {
        ThemeColorGrid* grid = screen->colorGrid();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre(cell).toPoint());
        QApplication::processEvents();
    }

    // Members are destroyed from the last to the first: the window takes the screen with it before
    // the model the screen refers to, the model goes before its store, and the scheduler goes
    // last.
    ManualScheduler scheduler;
    QTemporaryDir home;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AppearanceModel> model;
    QWidget window;
    AppearanceScreen* screen = nullptr;
};

TEST_F(AppearanceScreenTest, ChoicesGoIntoTheModelAndSurviveARestart)
{
    // With an empty settings file the light card, number 0, starts out selected.
    EXPECT_TRUE(screen->card(0)->isSelected());
    EXPECT_FALSE(screen->card(1)->isSelected());

    tapCell(7);
    EXPECT_EQ(model->appearanceItem(), 0) << "the empty cell does nothing";
    tapCell(8);
    EXPECT_EQ(model->appearanceItem(), 7);
    EXPECT_EQ(model->getSelectedColors(), std::vector<QColor> { QColor(0xFF7F7FDD) });
    QTest::mouseClick(screen->card(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model->appearanceType(), AppearanceType::dark);
    EXPECT_TRUE(screen->card(1)->isSelected());
    EXPECT_FALSE(screen->card(0)->isSelected());
    // Without an accent in the dark appearance: the no-accent circle is black, the light card keeps its greys.
    tapCell(0);
    EXPECT_EQ(model->appearanceItem(), 0);
    const QImage grid = screen->colorGrid()->grab().toImage();
    // Probed beside the mark of the chosen circle.
    const QPointF besideMark = screen->colorGrid()->cellCentre(0) + QPointF(0, 11);
    // Widget coordinates are logical while the grabbed image may hold more pixels, so the point is
    // scaled: at a ratio of 2, (20, 31) becomes (40, 62).
    EXPECT_EQ(grid.pixelColor((besideMark * grid.devicePixelRatio()).toPoint()), QColor(Qt::black));
    const QImage light = screen->card(0)->grab().toImage();
    const QRectF preview = screen->card(0)->previewRect();
    const QColor lightTop = light.pixelColor((QPointF(preview.center().x(), preview.top() + 6) * light.devicePixelRatio()).toPoint());
    EXPECT_GE(lightTop.red(), 0xEB);
    EXPECT_LE(lightTop.red(), 0xEF);

    tapCell(13);
    EXPECT_EQ(model->appearanceItem(), 12);
    QDir().mkpath("artefacts");
    window.grab().save("artefacts/appearance-dark-accent12.png");

    // Written out first, because the second store reads the same file. With its own store and
    // model, the restart sees what was saved and nothing held in the first model's memory.
    settings->sync();
    SettingsStore reopened(home.path() + "/settings.ini");
    AppearanceModel restarted(&reopened);
    QApplication::processEvents();
    EXPECT_EQ(restarted.appearanceType(), AppearanceType::dark);
    EXPECT_EQ(restarted.appearanceItem(), 12);
}

// The page in the tab column, where the settings open it, at both window sizes and in three languages: both
// cards, the accent grid and their titles fit the column.
TEST_F(AppearanceScreenTest, ThePageFitsTheTabColumnInEveryLanguage)
{
    tambrix::test::checkLayouts({ { "appearance", [this](QWidget* host) { return new AppearanceScreen(*model, host); },
        [] { QApplication::processEvents(); }, true } });
}
