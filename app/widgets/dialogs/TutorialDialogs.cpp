/*
 * Opens tutorial bubbles over the application navigator's root widget and waits for their routes.
 * showAt() builds a TutorialDialog and asks a placement function for its box again at every
 * placement; showCard() is the same with a fixed box. showHighway() instead wraps a text in the
 * highway bubble element and closes it after a delay. The named methods only choose a place, the
 * catalogue texts and, for cards, whether the button reads Done. Without a root widget nothing is
 * shown and the task ends at once.
 */
#include "TutorialDialogs.h"

#include "PopupColumn.h"
#include "ProtectedStep.h"
#include "TutorialDialog.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/playalong/HighwayTutorialBubbleWidget.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>

using namespace TutorialPlacement;

namespace {

const AppLocalizations& texts() { return AppLocalization::instance(); }

// The highway bubble: the text in white, centred, in the bubble element pointing up, `width` wide.
QWidget* highwayBubble(const QString& text, bool tailRight, double width)
{
    using Bubble = HighwayTutorialBubbleWidget;
    // A width smaller than the two paddings gives 0, not a negative size.
    const int textWidth = std::max(0, int(width) - 2 * Bubble::sidePadding);
    QLabel* label = PopupColumn::styledLabel(text, Theme::TextRole::titleSmall, nullptr, Qt::white);
    label->setAlignment(Qt::AlignCenter);
    // The height is asked for at the very width that is then fixed; changing one without the other
    // would cut the text or leave a gap.
    label->setFixedSize(textWidth, label->heightForWidth(textWidth));
    // The route fades the bubble in and out: it needs no fade of its own.
    auto* bubble = new Bubble({ .visible = true, .direction = Bubble::Direction::up, .content = label, .flipped = tailRight,
        .fadesItself = false });
    bubble->setObjectName(QStringLiteral("highwayTutorialBubble"));
    return bubble;
}

// May be null, so showAt() and showHighway() test it before building a bubble.
QWidget* root() { return NavigatorKeys::applicationKey().data(); }

} // namespace

QCoro::Task<> TutorialDialogs::showAt(std::function<Bubble(QSizeF window)> place, QString title, QString text, bool isLast)
{
    QWidget* context = root();
    if (context == nullptr)
        co_return;
    // The arrow's offset and direction are taken once, from the root's present size; later
    // placements use only the box.
    const Bubble first = place(QSizeF(context->size()));
    auto* bubble = new TutorialDialog({ .title = title, .text = text, .isLast = isLast, .arrowOffset = first.arrowOffset, .arrow = first.arrow });
    DismissibleDialogRoute::Options options;
    options.placement = [place, shown = QPointer<TutorialDialog>(bubble)](const QRect& stage) {
        const QRectF box = place(QSizeF(stage.size())).box;
        // placedIn() may enlarge the box for a long text. Once the bubble is gone the guard is
        // null and the plain box is returned.
        return shown ? shown->placedIn(box) : box.toRect();
    };
    co_await DismissibleDialogRoute::show(context, bubble, options);
}

QCoro::Task<> TutorialDialogs::showCard(const Bubble& place, QString title, QString text, bool isLast)
{
    // The place is copied into the lambda, so the caller's temporary may go before the bubble
    // closes.
    return showAt([place](QSizeF) { return place; }, std::move(title), std::move(text), isLast);
}

QCoro::Task<> TutorialDialogs::showPracticeDialog()
{
    // The texts are read from the catalogue at the call, so an open bubble keeps the words it was
    // opened with.
    return showCard(practice(), texts().practiceModeTitle(), texts().practiceModeBody(), false);
}

QCoro::Task<> TutorialDialogs::showPerformDialog()
{
    return showCard(perform(), texts().performanceModeTitle(), texts().performanceModeBody(), true);
}

QCoro::Task<> TutorialDialogs::showDifficultyDialog(ChapterLevel level, const QString& levelName, const QString& description)
{
    return showCard(difficulty(level), texts().difficultyTitle(levelName), description, false);
}

QCoro::Task<> TutorialDialogs::showInfoDialog() { return showCard(info(), texts().infoTitle(), texts().infoBody(), true); }

QCoro::Task<> TutorialDialogs::showPauseDialog(QWidget* pauseButton)
{
    // The bubble's box is in the root's coordinates, which the button's place is read in at every placement.
    const auto place = [button = QPointer<QWidget>(pauseButton), context = QPointer<QWidget>(root())](QSizeF window) {
        // Stays empty when the button is gone or hidden, and pause() is then called without an
        // anchor. Otherwise the button's corner goes through global coordinates into the root's: a
        // button at global (900, 60) under a root at (100, 20) gives (800, 40).
        std::optional<QRectF> anchor;
        if (button && context && button->isVisible())
            anchor = QRectF(context->mapFromGlobal(button->mapToGlobal(QPoint(0, 0))), QSizeF(button->size()));
        return pause(window, safeAreaBottom, anchor);
    };
    return showAt(place, texts().pauseSongTitle(), texts().pauseSongBody(), true);
}

QCoro::Task<> TutorialDialogs::showTempoDialog()
{
    return showAt([](QSizeF window) { return tempo(window, safeAreaBottom); }, texts().adjustTempoTitle(), texts().adjustTempoBody(), false);
}

QCoro::Task<> TutorialDialogs::showVolumeDialog()
{
    return showAt([](QSizeF window) { return volume(window, safeAreaBottom); }, texts().adjustVolumeTitle(), texts().adjustVolumeBody(), false);
}

QCoro::Task<> TutorialDialogs::showLoopDialog()
{
    return showAt([](QSizeF window) { return loop(window, safeAreaBottom); }, texts().loopSectionsTitle(), texts().loopSectionsBody(), true);
}

QCoro::Task<> TutorialDialogs::showPracticeControlsTutorial()
{
    // Each bubble is awaited before the next is created, so they never overlap. The first two have
    // isLast false and read Next, the loop one reads Done.
    co_await showTempoDialog();
    co_await showVolumeDialog();
    co_await showLoopDialog();
}

QCoro::Task<> TutorialDialogs::showSummaryProgressDialog(double d)
{
    // The four bubbles placed by summary() differ only in their texts and in isLast, which is true
    // for the dynamic consistency one alone.
    return showAt([d](QSizeF window) { return summary(window, d); }, texts().progressTitle(), texts().progressDescription(), false);
}

QCoro::Task<> TutorialDialogs::showSongSection(double d)
{
    return showAt([d](QSizeF window) { return summary(window, d); }, texts().songSectionTitle(), texts().songSectionBody(), false);
}

QCoro::Task<> TutorialDialogs::showTimingAccuracy(double d)
{
    return showAt([d](QSizeF window) { return summary(window, d); }, texts().timingAccuracyTitle(), texts().timingAccuracyDescription(), false);
}

QCoro::Task<> TutorialDialogs::showDynamicConsistency(double d)
{
    return showAt([d](QSizeF window) { return summary(window, d); }, texts().dynamicConsistencyTitle(),
        texts().dynamicConsistencyDescription(), true);
}

QCoro::Task<> TutorialDialogs::showPanelInfo(bool above, double gap, double arrowX, QString title, QString text)
{
    // The numbers are captured by value because the route calls the placement after this method
    // has returned.
    return showAt([above, gap, arrowX](QSizeF window) { return panelInfo(window, above, gap, arrowX); }, std::move(title),
        std::move(text), true);
}

QCoro::Task<> TutorialDialogs::showHighway(HighwayTopic topic, QString text)
{
    QWidget* context = root();
    if (context == nullptr)
        co_return;
    // The window's width as it is now.
    const HighwayBubble place = highway(topic, context->width());
    QWidget* bubble = highwayBubble(text, place.tailRight, place.width);
    DismissibleDialogRoute::Options options;
    // The stage is ignored: left, top and width stay as worked out at opening, and only the height
    // is measured again. It comes from the bubble's height for its width if it has one, else from
    // its size hint, and is 0 once the bubble is gone. int() drops fractions, so a left of 12.7
    // becomes 12.
    options.placement = [place, bubble = QPointer<QWidget>(bubble)](const QRect&) {
        const int height = bubble && bubble->hasHeightForWidth() ? bubble->heightForWidth(int(place.width))
                                                                 : (bubble ? bubble->sizeHint().height() : 0);
        return QRect(int(place.left), int(place.top), int(place.width), height);
    };
    // It closes itself after its delay, but only while it is still shown.
    QPointer<QWidget> shown(bubble);
    // Scheduled before the await, since code after it would run only when the bubble has already
    // closed.
    Scheduler::shared().schedule(std::chrono::milliseconds(place.closeAfterMs), bubble, [shown] {
        // If the user closed the bubble first, the pointer is null or the navigator no longer
        // holds it, and the late timer does nothing.
        if (ProtectedStep::isShown(shown))
            OwnRoute::close(shown);
    });
    co_await DismissibleDialogRoute::show(context, bubble, options);
}

// This and the methods below pass only a topic and a text; highway() turns the topic into
// position, width, tail side and closing delay.
QCoro::Task<> TutorialDialogs::showTensionRodDialog() { return showHighway(HighwayTopic::tensionRod, texts().tutorialAchievement1()); }

QCoro::Task<> TutorialDialogs::showSongPassedDialog() { return showHighway(HighwayTopic::songPassed, texts().tutorialAchievement2()); }

QCoro::Task<> TutorialDialogs::showAllTensionRodDialog()
{
    return showHighway(HighwayTopic::allTensionRods, texts().tutorialAchievement3());
}

QCoro::Task<> TutorialDialogs::showProgressDialog() { return showHighway(HighwayTopic::progress, texts().tutorialProgressTitle()); }

QCoro::Task<> TutorialDialogs::showRealtimeFeedbackDialog()
{
    return showHighway(HighwayTopic::realtimeFeedback, texts().tutorialFeedbackTitle());
}
