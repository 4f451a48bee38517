// The kit chooser, the free-play pane with every built-in kit and with the finger pads, and the run's kit band
// at both window sizes and in three languages: nothing cut, overlapping or scrolling sideways.
#include "KitFixture.h"
#include "LayoutCheck.h"
#include "PadGridCheck.h"

#include "LocalizationScope.h"
#include "screens/drum_kit/DrumKitGridScreen.h"
#include "screens/free_play/FreePlayScreen.h"
#include "screens/root/MainLayout.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/DrumPadRow.h"
#include "widgets/drum_kit/DrumPadWidget.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"
#include "widgets/free_play/ConnectionButtonWidget.h"
#include "widgets/playalong/HighwayBottomWidget.h"

#include <QHBoxLayout>
#include <QTest>

using tambrix::test::LayoutPage;

class KitLayoutTest : public KitFixture
{
protected:
    // Switches the kit as a chooser tap would, without its wait, and lets the engine report it loaded.
    void selectKit(int position)
    {
        auto load = kit().loadSelectedDrumKit(position, nullptr, notes, nullptr, false);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return load.isReady(); }, 2000));
        kit().drumKitLoaded(1.0);
        advance(20);
    }

    // The free-play pane where the main layout puts it: right of the tab column and its divider.
    QWidget* pane(QWidget* host)
    {
        auto* row = new QWidget(host);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(MainLayout::tabColumnWidth + 1, 0, 0, 0);
        FreePlayScreen::Options options;
        options.clock = &clock;
        options.scheduler = &scheduler;
        auto* localization = host->window()->findChild<LocalizationScope*>();
        layout->addWidget(new FreePlayScreen(*localization, options, row));
        return row;
    }

    std::function<void()> settle()
    {
        return [this] {
            advance(400);
            QTest::qWait(20);
        };
    }

    // Nothing lies over the kit's name: the connection button's body, as drawn now, keeps clear of its text.
    static void expectTitleUncovered(QWidget* window)
    {
        auto* screen = window->findChild<FreePlayScreen*>();
        ASSERT_NE(screen, nullptr);
        const ConnectionButtonWidget* button = screen->connectionButton();
        const QRect body = button->bodyRect().translated(button->pos()).toAlignedRect();
        const QRect text = screen->titleTextRect();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.intersects(body)) << "the button's body " << body.x() << "," << body.y() << " "
                                            << body.width() << "x" << body.height() << " covers the kit's name at "
                                            << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
        EXPECT_TRUE(screen->rect().contains(text)) << "the kit's name leaves the pane";
    }
};

TEST_F(KitLayoutTest, TheKitChooserAndThePaneFitWithEveryKitAndWithThePads)
{
    std::vector<LayoutPage> pages;
    const char* names[] = { "standard", "groove", "rock", "metal", "jazz" };
    for (int position = 0; position < 5; ++position)
        pages.push_back({ QStringLiteral("free-play-%1").arg(QLatin1String(names[position])),
            [this, position](QWidget* host) {
                kit().toggleFingerDrummingWithValue(false);
                selectKit(position);
                return pane(host);
            },
            settle(), false, expectTitleUncovered });
    pages.push_back({ "kit-chooser",
        [this](QWidget* host) {
            kit().toggleFingerDrummingWithValue(false);
            return new DrumKitGridScreen(host);
        },
        settle(), true });
    pages.push_back({ "kit-chooser-pads",
        [this](QWidget* host) {
            kit().toggleFingerDrummingWithValue(true);
            return new DrumKitGridScreen(host);
        },
        settle(), true });
    pages.push_back({ "free-play-pads",
        [this](QWidget* host) {
            kit().toggleFingerDrummingWithValue(true);
            selectKit(0);
            return pane(host);
        },
        settle(), false, expectTitleUncovered });
    // The run's kit band, where the pads take the place of the kit during a finger-drumming run.
    pages.push_back({ "run-finger-pads",
        [this](QWidget* host) {
            kit().toggleFingerDrummingWithValue(true);
            auto* row = new QWidget(host);
            auto* layout = new QVBoxLayout(row);
            layout->addStretch(1);
            layout->addWidget(new HighwayBottomWidget({}, row));
            return row;
        },
        settle() });
    tambrix::test::checkLayouts(pages);
}

// The grid fits every view it is given: rows one below the other, drum pads whole, fillers on both sides of
// every row, shifted or not, and the picture balanced.
TEST_F(KitLayoutTest, ThePadGridFitsTheViewItIsGiven)
{
    kit().toggleFingerDrummingWithValue(true);
    struct Case
    {
        QSize view;
        int windowHeight;
    };
    for (const Case c : { Case { { 455, 299 }, 751 }, Case { { 750, 493 }, 900 }, Case { { 341, 299 }, 751 },
             Case { { 318, 209 }, 751 }, Case { { 454, 403 }, 751 }, Case { { 376, 320 }, 751 } })
    {
        SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height() << " in " << c.windowHeight);
        QWidget holder;
        holder.resize(c.view.width() + 200, c.windowHeight);
        auto* view = new DrumKitWidget(DrumKitWidget::Inputs {}, &holder);
        view->setGeometry(QRect(QPoint(100, 0), c.view));
        holder.show();
        QApplication::processEvents();
        FingerDrumPadDesktop* grid = view->fingerPads();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->geometry(), view->rect());
        tambrix::test::expectBalancedPadGrid(grid);
    }
}
