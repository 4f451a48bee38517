/*
 * Drives the tooltip widget as a learner would, by clicking on its words, its plain text and its
 * drum kit button, and checks what it asks of the rest of the app. The fixture replaces the course
 * hooks with lambdas that append to `calls` and flip two flags, so a test can compare the exact
 * order of side effects. A Navigator in a real window holds the page, which lets the button push
 * the tour and the test pop it again. The hooks are global, so they are reset both before and
 * after a test.
 */
#include "CoursesWidgetFixture.h"
#include "screens/courses/CourseHooks.h"
#include "screens/tour/DrumKitExplanationScreen.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/courses/TooltipTextBlock.h"
#include "widgets/courses/TooltipWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

Tooltip tooltip(int id, const char* text)
{
    Tooltip t;
    t.id = id;
    t.text = text;
    return t;
}

// Sends press and release straight to the widget, with `at` in its own coordinates. The release
// reports no buttons held, since the left one is already up by then.
void click(QWidget* widget, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Chapter 311's description as the account server's double gives it.
const QString longText = "Fingers on the pads: the hi-hat keeps time while the snare answers on two and four.\\n"
                         "Start slowly and let every hat note ring the same; a steady hand matters more than speed. Count "
                         "out loud, keep the wrists loose and listen to the kick under it all. When the groove feels easy, "
                         "add the open hat on the last eighth note and close it again on the next beat.";

} // namespace

class TooltipWidgetTest : public CoursesWidgetFixture
{
protected:
    void SetUp() override
    {
        CoursesWidgetFixture::SetUp();
        // Reset before the lambdas below are installed, so no hook from an earlier test stays in
        // place.
        CourseHooks::reset();
        DrumKitTourHooks::reset();
        CourseHooks& hooks = CourseHooks::shared();
        hooks.showTooltipPlayer = [this](QWidget*, Tooltip shown) -> QCoro::Task<> {
            calls << "player " + shown.text;
            // Set so that the widget finds a preview playing when the player returns and has to
            // stop it a second time.
            previewPlaying = true; // the player's own sample
            co_return;
        };
        hooks.previewPlaying = [this] { return previewPlaying; };
        hooks.stopPreview = [this] {
            calls << "stop preview";
            previewPlaying = false;
        };
        hooks.loadFirstKit = [this]() -> QCoro::Task<> {
            calls << "load kit 0";
            throw std::runtime_error("no kit"); // ignored: the tour opens anyway
            // Never reached, but it makes the lambda a coroutine: the exception is kept in the
            // task and surfaces when that is awaited, not at the call itself.
            co_return;
        };
        hooks.fingerDrumming = [this] { return fingerDrumming; };
        hooks.setFingerDrumming = [this](bool on) {
            calls << QString("finger drumming %1").arg(on ? "on" : "off");
            fingerDrumming = on;
        };
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new Navigator(&window);
        layout->addWidget(root);
        page = new QWidget;
        root->push(new PageRoute(page));
        // The tour is pushed on the navigator registered here; the tests below look for it on
        // `root`.
        NavigatorKeys::applicationKey() = root;
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The navigator pointer and the hooks refer to members of this fixture, so they are
        // cleared before it is destroyed.
        NavigatorKeys::applicationKey() = nullptr;
        CourseHooks::reset();
        DrumKitTourHooks::reset();
        CoursesWidgetFixture::TearDown();
    }

    TooltipWidget* show(const QString& text, bool collapsing = true)
    {
        auto* widget = new TooltipWidget({ tooltip(3, "hi-hat"), tooltip(4, "hat"), tooltip(5, "snare") }, text, collapsing, page);
        // The height follows from the width, so a collapsing text is laid out at its collapsed
        // height from the start.
        widget->resize(343, widget->heightForWidth(343));
        widget->show();
        QApplication::processEvents();
        return widget;
    }

    Navigator* root = nullptr;
    QWidget* page = nullptr;
    QStringList calls;
    bool previewPlaying = false;
    bool fingerDrumming = false;
};

TEST_F(TooltipWidgetTest, TooltipWordOpensThePlayerAndThePreviewIsStoppedAroundIt)
{
    TooltipWidget* widget = show("The hi-hat and the hat.");
    ASSERT_EQ(widget->blocks().size(), 1u);
    TooltipTextBlock* block = widget->blocks()[0];
    // A filled circle follows each tooltip word in the shown text, so block->text() is longer than
    // the text passed in.
    EXPECT_EQ(block->text(), "The hi-hat\u25CF and the hat\u25CF.");
    const auto rects = block->tooltipRects();
    ASSERT_EQ(rects.size(), 2u);

    // With a preview already playing there are two stops: one before the player opens and one for
    // the sample the player started.
    previewPlaying = true;
    click(block, rects[0].center());
    advance(0);
    EXPECT_EQ(calls, (QStringList { "stop preview", "player hi-hat", "stop preview" }));
    calls.clear();
    // The first click left nothing playing, so this time the stop before the player is absent.
    click(block, rects[1].center());
    EXPECT_EQ(calls, (QStringList { "player hat", "stop preview" }));
    saveArtefact(widget->grab().toImage(), "tooltip-words.png");
}

TEST_F(TooltipWidgetTest, LongTextCollapsesAndATapToggles)
{
    TooltipWidget* widget = show(longText);
    ASSERT_GE(longText.size(), 301);
    EXPECT_TRUE(widget->isCollapsible());
    EXPECT_EQ(widget->heightForWidth(343), TooltipWidget::collapsedHeight);
    saveArtefact(widget->grab().toImage(), "tooltip-collapsed.png");
    EXPECT_EQ(widget->blocks()[0]->text().count('\n'), 1) << "the backslash-n pair is a line break";

    click(widget->blocks()[0], QPointF(2, 2)); // plain text, not a tooltip word
    EXPECT_FALSE(widget->isCollapsed());
    EXPECT_GT(widget->heightForWidth(343), TooltipWidget::collapsedHeight);
    saveArtefact(widget->grab().toImage(), "tooltip-expanded.png");
    click(widget->blocks()[0], QPointF(2, 2));
    EXPECT_TRUE(widget->isCollapsed());

    // Starts with 301 characters, which may collapse, then drops to 300, so setText() has to work
    // out the collapsible state anew.
    TooltipWidget* shortText = show(QString(300, 'a') + " ");
    shortText->setText(QString(300, 'a'));
    EXPECT_FALSE(shortText->isCollapsible());
    click(shortText->blocks()[0], QPointF(2, 2));
    EXPECT_TRUE(shortText->isCollapsed()) << "a text that cannot collapse ignores the tap";
    // isCollapsed() is still true here, yet the height is that of the whole block: the collapsed
    // state counts only for a collapsible text.
    EXPECT_EQ(shortText->heightForWidth(343), shortText->blocks()[0]->heightForWidth(343));
}

TEST_F(TooltipWidgetTest, ButtonTextNeverCollapsesAndTheTourRestoresFingerDrumming)
{
    // The 300 trailing spaces push the text past the length limit, so the marker alone is what
    // keeps it open. The marker also splits the text into a block before the button and one after
    // it.
    TooltipWidget* widget = show("Get to know the kit first. [BUTTON] Then play along with the snare." + QString(300, ' '));
    EXPECT_FALSE(widget->isCollapsible());
    ASSERT_TRUE(widget->drumKitButton());
    ASSERT_EQ(widget->blocks().size(), 2u);
    EXPECT_EQ(widget->blocks()[0]->text(), "Get to know the kit first. ");
    saveArtefact(widget->grab().toImage(), "tooltip-button.png");

    fingerDrumming = true;
    widget->drumKitButton()->click();
    advance(400);
    // The failed kit load does not stop the tour; finger drumming is switched off after it.
    EXPECT_EQ(calls, (QStringList { "load kit 0", "finger drumming off" }));
    auto* tour = qobject_cast<DrumKitExplanationScreen*>(root->current()->page());
    ASSERT_TRUE(tour) << "the tour covers the window";
    EXPECT_TRUE(tour->fromCourse());
    EXPECT_FALSE(fingerDrumming);
    root->pop();
    advance(400);
    EXPECT_EQ(calls.last(), "finger drumming on");
    EXPECT_TRUE(fingerDrumming);

    calls.clear();
    // Starting from off, the tour has nothing to switch or restore, so the kit load is the only
    // call.
    fingerDrumming = false;
    widget->drumKitButton()->click();
    advance(400);
    root->pop();
    advance(400);
    EXPECT_EQ(calls, QStringList { "load kit 0" }) << "off stays off";
}
