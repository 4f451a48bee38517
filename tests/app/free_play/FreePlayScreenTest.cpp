/*
 * Exercises the free-play pane and its connection button: kit scaling and placement, the wake
 * lock, the button's folding and texts, where it takes presses, and how the kit title avoids it.
 * Button tests feed device lists in through list() or setDevices() and step the manual clock to
 * the exact millisecond of a fold. The fold decision follows that manual time while the width
 * animation runs on real time, so tests that need the final shape advance first and then wait.
 */
#include "FreePlayFixture.h"
#include "LocalizationScope.h"
#include "screens/free_play/FreePlayScreen.h"
#include "screens/root/MainLayout.h"
#include "utils/DisplayWakeLock.h"
#include "utils/WakeLockHandler.h"
#include "widgets/free_play/ConnectionButtonWidget.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

// Counts enable() calls. disable() leaves the count alone, so isEnabled() stays true once the lock
// has been taken.
struct CountingLock : DisplayWakeLock
{
    QCoro::Task<> enable() override
    {
        ++enables;
        co_return;
    }
    QCoro::Task<> disable() override { co_return; }
    QCoro::Task<bool> isEnabled() override { co_return enables > 0; }
    int enables = 0;
};

} // namespace

class FreePlayScreenTest : public FreePlayFixture
{
protected:
    // Built on first use, so tests that make their own pane have no second button in the window.
    // As time stands still between advance() calls, the fold delay of a test starts from this
    // first call.
    ConnectionButtonWidget& button()
    {
        if (connection == nullptr)
        {
            connection = new ConnectionButtonWidget(clock, scheduler, &window);
            connection->setGeometry(0, 0, 407, 88);
            window.resize(407, 88);
            window.show();
        }
        return *connection;
    }

    // The string becomes the button's second line while a loss is being shown; the last field, the
    // second-generation flag, stays false here.
    void list(int count, const QString& connected = {})
    {
        button().setDevices({ count, connected, false });
        QApplication::processEvents();
    }

    // Owned by the window, which is its parent; the fixture's TearDown deletes it.
    ConnectionButtonWidget* connection = nullptr;
};

TEST_F(FreePlayScreenTest, TheKitScaleFollowsTheWindowWidthUpToItsLimit)
{
    struct Case
    {
        int windowWidth;
        qreal scale;
    };
    // The pane gets the window width less 376, and the scale is that over 455: 831 gives 455 / 455
    // = 1, and 1000 gives 624 / 455. From 1126 on the width counted stays at 750, and 300, which
    // would leave a negative width, gives 0.
    for (const Case c : { Case { 831, 1.0 }, Case { 1126, 750.0 / 455 }, Case { 1200, 750.0 / 455 },
             Case { 1000, 624.0 / 455 }, Case { 300, 0.0 } })
        EXPECT_DOUBLE_EQ(FreePlayScreen::kitScale(c.windowWidth), c.scale) << c.windowWidth;

    auto* layout = new MainLayout(*scope, &window);
    window.resize(831, 751);
    layout->resize(831, 751);
    window.show();
    QApplication::processEvents();
    auto* pane = qobject_cast<FreePlayScreen*>(layout->freePlayArea());
    ASSERT_NE(pane, nullptr);
    EXPECT_DOUBLE_EQ(pane->scale(), 1.0);
    EXPECT_EQ(pane->width(), 455);
    EXPECT_EQ(pane->title()->text(), " Kit") << "no kit selected: an empty name before the word";
    // In its band (below the expanded button while that reaches it, see below).
    EXPECT_EQ(pane->title()->geometry().translated(0, 42 - pane->title()->y()), QRect(92, 42, 455 - 184, 72));
    // QRect::right() is left + width - 1, so the last column of a pane 455 wide is 454.
    EXPECT_EQ(pane->connectionButton()->geometry().right(), 454) << "at the pane's right edge";

    window.resize(1300, 800);
    layout->resize(1300, 800);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(pane->scale(), 750.0 / 455);
    // The kit sits at a third of the height left below the title band.
    const QRect kit = pane->kitView()->geometry();
    // 42 is the gap above the title and 72 the title's height; what the kit leaves free of the
    // rest is split one third above, two thirds below.
    const int free = 800 - 42 - 72 - kit.height();
    EXPECT_EQ(kit.top(), 42 + 72 + free / 3);
    EXPECT_EQ(kit.left(), (pane->width() - kit.width()) / 2);
    keepScreenshot(window.grab().toImage(), "free-play-pane");
}

TEST_F(FreePlayScreenTest, EveryNotesChangeRefreshesTheWakeLock)
{
    CountingLock lock;
    WakeLockHandler handler(clock, scheduler, lock);
    FreePlayScreen::Options options;
    options.clock = &clock;
    options.scheduler = &scheduler;
    options.wakeLock = &handler;
    // Declared after the lock and the handler, so it is destroyed before the objects its options
    // point to.
    FreePlayScreen pane(*scope, options, &window);
    pane.notesChanged();
    QApplication::processEvents();
    EXPECT_TRUE(handler.isHeld());
    EXPECT_EQ(lock.enables, 1);
}

TEST_F(FreePlayScreenTest, TheButtonFoldsAfterOneSecondWithInputsAndTenWithout)
{
    list(0);
    EXPECT_FALSE(button().isCollapsed());
    EXPECT_EQ(button().firstLine(), "Devices not connected");
    // With nothing listed the limit is exactly 10 000 ms: still open at 9999, folded one
    // millisecond later.
    advance(9999);
    EXPECT_FALSE(button().isCollapsed());
    advance(1);
    EXPECT_TRUE(button().isCollapsed());
    // The target width changes at the moment of folding, while the drawn body is still animating
    // towards it.
    EXPECT_EQ(button().targetBodyWidth(), ConnectionButtonWidget::collapsedWidth);
}

TEST_F(FreePlayScreenTest, AFirstInputWhileStillExpandedFromTheStartFoldsItOneSecondLater)
{
    list(0);
    advance(3000);
    // The first input replaces what is left of the ten seconds with one second, so the fold comes
    // at 3000 + 1000 = 4000 ms instead of 10 000.
    list(1);
    EXPECT_EQ(button().firstLine(), "Device Connected");
    advance(999);
    EXPECT_FALSE(button().isCollapsed());
    advance(1);
    EXPECT_TRUE(button().isCollapsed());
    // An input that goes away while still expanded from the start never shows "Device disconnected".
    ConnectionButtonWidget fresh(clock, scheduler, &window);
    fresh.setDevices({ 2, {}, false });
    fresh.setDevices({ 1, {}, false });
    EXPECT_FALSE(fresh.disconnectedSince());
    EXPECT_EQ(fresh.firstLine(), "Device Connected");
}

TEST_F(FreePlayScreenTest, AnInputGoingAwayOpensTheButtonForTenSecondsWhateverFollows)
{
    list(2);
    EXPECT_EQ(button().firstLine(), "Devices Connected");
    advance(1000);
    // The button has to be folded before the loss: while it is still expanded from the start, a
    // loss is not announced.
    ASSERT_TRUE(button().isCollapsed());

    list(1, "1 device connected");
    EXPECT_FALSE(button().isCollapsed());
    EXPECT_EQ(button().firstLine(), "Device disconnected");
    EXPECT_EQ(button().secondLine(), "1 device connected");
    keepScreenshot(window.grab().toImage(), "connection-button-disconnected");
    advance(4000);
    list(0, "No devices connected");
    EXPECT_EQ(button().firstLine(), "Device disconnected") << "a further loss changes neither text nor timing";
    // The ten seconds count from the first loss: 4000 + 5999 leaves the button open at 9999 and
    // the last millisecond folds it. Had the second loss restarted the count, it would stay open
    // for another 4000.
    advance(5999);
    EXPECT_FALSE(button().isCollapsed());
    advance(1);
    EXPECT_TRUE(button().isCollapsed());
    // Folding ends the announcement, so the first line goes back to describing the count, now 0,
    // and the second line is gone although the last list carried a text.
    EXPECT_FALSE(button().disconnectedSince());
    EXPECT_EQ(button().firstLine(), "Devices not connected");
    EXPECT_FALSE(button().secondLine());
}

TEST_F(FreePlayScreenTest, TheFirmwareBadgeNeedsAnUpdateAndASecondGenerationSystem)
{
    button().setFirmwareUpdateAvailable(true);
    // An update alone is not enough: no second-generation system has been listed yet.
    EXPECT_FALSE(button().showsFirmwareBadge());
    button().setDevices({ 1, {}, true });
    EXPECT_TRUE(button().showsFirmwareBadge());
    QApplication::processEvents();
    const QImage shot = button().grab().toImage();
    const QRectF body = button().bodyRect();
    // Samples a point 8 in from the body's top right corner, where the badge is painted. Widget
    // coordinates are used as image pixels, which holds at a device pixel ratio of 1.
    EXPECT_EQ(QColor(shot.pixel(int(body.right()) - 8, int(body.top()) + 8)), QColor(0xFFFF7F00));

    int presses = 0;
    QObject::connect(&button(), &ConnectionButtonWidget::pressed, [&] { ++presses; });
    // There is no release, so the signal must come from the press itself.
    QTest::mousePress(&button(), Qt::LeftButton, {}, body.center().toPoint());
    EXPECT_EQ(presses, 1);
}

TEST_F(FreePlayScreenTest, TheFoldedButtonTakesPressesOnItsBodyOnlyNotOnTheKitTitleBesideIt)
{
    FreePlayScreen::Options options;
    options.clock = &clock;
    options.scheduler = &scheduler;
    auto* pane = new FreePlayScreen(*scope, options, &window);
    window.resize(455, 751);
    pane->resize(455, 751);
    window.show();
    QApplication::processEvents();
    ConnectionButtonWidget* folded = pane->connectionButton();
    int presses = 0;
    QObject::connect(folded, &ConnectionButtonWidget::pressed, [&] { ++presses; });
    advance(10'000); // nothing listed: folds after ten seconds
    ASSERT_TRUE(folded->isCollapsed());
    // The width animation runs on the real clock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return folded->bodyRect().width() == ConnectionButtonWidget::collapsedWidth; }, 2000));

    // Each press goes where the window sends it: to the widget under the point.
    const auto pressAt = [&](QPoint inPane) {
        // childAt() passes over a child whose mask excludes the point, so a press beside the
        // folded body can reach the title or the pane even inside the button's rectangle.
        QWidget* target = pane->childAt(inPane);
        if (target == nullptr)
            target = pane;
        // The point is given in the pane's coordinates and has to be mapped into those of the
        // widget that receives it.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(pane, inPane));
    };
    const QRect title = pane->title()->geometry();
    // bodyRect() is relative to the button; adding its position puts it in the same coordinates as
    // the title.
    const QRectF body = folded->bodyRect().translated(folded->pos());
    struct Case
    {
        const char* where;
        QPoint point;
        int presses;
    };
    for (const Case& c : { Case { "the kit title", title.center(), 0 },
                           Case { "left of the folded body", QPoint(int(body.left()) - 20, int(body.center().y())), 0 },
                           Case { "the folded body's corner, outside its round shape", body.topLeft().toPoint() + QPoint(2, 2), 0 },
                           Case { "the folded body", body.center().toPoint(), 1 } })
    {
        // Reset for each case, so that the count belongs to one click.
        presses = 0;
        pressAt(c.point);
        EXPECT_EQ(presses, c.presses) << c.where;
    }
    keepScreenshot(window.grab().toImage(), "connection-button-folded");
}

// The expanded button is as wide as the tab column: in the narrowest pane the kit's name steps down below it,
// never under it, and back into its band once the button has folded; a wide pane keeps the name in place.
TEST_F(FreePlayScreenTest, TheKitNameStepsAsideForTheExpandedButtonAndNeverLiesUnderIt)
{
    struct Case
    {
        int paneWidth;
        bool stepsDown;
    };
    for (const Case c : { Case { 455, true }, Case { 1064, false } })
    {
        SCOPED_TRACE(c.paneWidth);
        // Each case has its own host and scope, so the button starts expanded again and its ten
        // seconds start afresh.
        QWidget host;
        FreePlayScreen::Options options;
        options.clock = &clock;
        options.scheduler = &scheduler;
        new LocalizationScope(&host, { QStringLiteral("en") });
        auto* pane = new FreePlayScreen(*host.findChild<LocalizationScope*>(), options, &host);
        // The host also has room for the tab column and divider, though the pane is placed alone
        // at its left edge.
        host.resize(c.paneWidth + FreePlayScreen::columnAndDivider, 751);
        pane->resize(c.paneWidth, 751);
        host.show();
        QApplication::processEvents();
        ConnectionButtonWidget* connection = pane->connectionButton();
        // toAlignedRect() rounds outwards, so even a fraction of a pixel of the body over the name
        // counts as covering it.
        const auto uncovered = [&] {
            return !pane->titleTextRect().intersects(connection->bodyRect().translated(connection->pos()).toAlignedRect());
        };
        ASSERT_FALSE(connection->isCollapsed());
        EXPECT_TRUE(uncovered());
        // topGap is where the title's band starts; a title lower than that has stepped down.
        EXPECT_EQ(pane->title()->y() > FreePlayScreen::topGap, c.stepsDown);
        if (c.stepsDown)
            keepScreenshot(host.grab().toImage(), "free-play-title-below-button");

        // Nothing is listed: the button folds after ten seconds, its width animated on the real clock.
        advance(10'000);
        ASSERT_TRUE(connection->isCollapsed());
        bool alwaysUncovered = true;
        // The condition runs again at each poll, so the overlap is tested at the widths in between
        // as well as at the end. The result is gathered in a flag because returning false would
        // merely keep the wait going.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            alwaysUncovered = alwaysUncovered && uncovered();
            return connection->bodyRect().width() == ConnectionButtonWidget::collapsedWidth;
        }, 2000));
        EXPECT_TRUE(alwaysUncovered) << "the body met the name while folding";
        EXPECT_EQ(pane->title()->y(), FreePlayScreen::topGap) << "back in its band";
    }
}

// Each state's lines fit the expanded button whole in every language (set smaller where they run long), also
// Portuguese's "Dispositivos não conectados" beside its "Configurações".
TEST_F(FreePlayScreenTest, TheButtonsLinesFitWholeInEveryLanguage)
{
    for (const char* language : { "en", "de", "ja", "es", "pt" })
    {
        SCOPED_TRACE(language);
        // The pills below are children of the window and so take their texts from this scope.
        scope->setSystemLanguages({ QString::fromLatin1(language) });
        QApplication::processEvents();
        struct State
        {
            int count;
            bool goneAgain;
        };
        // With goneAgain the pill starts with two inputs and drops to the count given, so { 1,
        // true } shows the loss text, while { 1, false } shows a single input from the start.
        for (const State state : { State { 0, false }, State { 1, false }, State { 2, false }, State { 1, true } })
        {
            ConnectionButtonWidget pill(clock, scheduler, &window);
            pill.resize(pill.sizeHint());
            pill.setDevices({ state.goneAgain ? 2 : state.count, QStringLiteral("Stick Sensor L connected"), false });
            if (state.goneAgain)
            {
                // Needed before the loss, which a pill still expanded from the start would not
                // announce.
                advance(1000); // folded
                pill.setDevices({ state.count, QStringLiteral("Stick Sensor L connected"), false });
            }
            const ConnectionButtonWidget::TextLayout layout = pill.textLayout();
            const QFontMetricsF first(layout.first);
            // QPixmap::save() does not create folders, so the folder has to exist first; the path
            // is relative to the working directory.
            QDir().mkpath(QStringLiteral("artefacts"));
            pill.grab().save(QStringLiteral("artefacts/connection-pill-%1-%2%3.png").arg(QLatin1String(language)).arg(state.count).arg(state.goneAgain ? "-gone" : ""));
            // The layout reports whether the first line stayed on one line or was wrapped, and
            // measuring uses the font it chose, which may be smaller than usual.
            if (layout.firstLines == 1)
            {
                EXPECT_LE(first.horizontalAdvance(pill.firstLine()), layout.box.width()) << pill.firstLine().toStdString();
            }
            else
            {
                // Wrapped whole into the body: two lines, each word within the box.
                EXPECT_FALSE(pill.secondLine());
                // Wrapping breaks between words, so a single word too long for the box makes this
                // rectangle wider than the box and fails the width check; one pixel of slack is
                // allowed there.
                const QRectF wrapped = first.boundingRect(layout.box, Qt::AlignLeft | Qt::TextWordWrap, pill.firstLine());
                EXPECT_LE(wrapped.height(), layout.box.height());
                EXPECT_LE(wrapped.width(), layout.box.width() + 1);
            }
            // States without a second line have nothing more to measure.
            if (const auto second = pill.secondLine())
            {
                EXPECT_LE(QFontMetricsF(layout.second).horizontalAdvance(*second), layout.box.width()) << second->toStdString();
            }
        }
    }
}
