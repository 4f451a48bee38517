/*
 * Keeps the transport strip in step with the run, playback and duration models. Changes in any of
 * them lead to refresh(), which swaps the thin and big strips, rewrites the texts and shows or
 * hides the pause button. Two separate tweens run beside it: one grows and shrinks the strip's
 * box, the other slides the name, driven by playbackModelListener(). refresh() does nothing unless
 * all three models are set, and the helpers it calls rely on that.
 */
#include "SongScrubberWidget.h"

#include "BigScrubberWidget.h"
#include "SmallScrubberWidget.h"

#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/MarqueeWidget.h"
#include "widgets/playalong/PauseButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The text style's colour goes into a style sheet, as its font alone would not carry it.
QLabel* timeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    const TextStyle style = Theme::text(Theme::TextRole::labelLarge);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
    // Figures of one width are not available from the font here: a box as wide as the widest time keeps the
    // strip from jittering as the seconds change.
    label->setMinimumWidth(QFontMetrics(style.font()).horizontalAdvance(QStringLiteral("-00:00")) + 2);
    return label;
}

} // namespace

SongScrubberWidget::SongScrubberWidget(ScrubberModels given, QWidget* parent)
    : QWidget(parent), models(given), stripHeight(new Tween(animationMs, this)), animationController(new Tween(animationMs, this))
{
    setObjectName(QStringLiteral("songScrubber"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    row->addLayout(column, 1);

    // The mode is read once here and handed to the thin strip; without a run the widget is laid
    // out as for a performance.
    const PlayAlongMode mode = models.run != nullptr ? models.run->mode() : PlayAlongMode::performance;
    stripBox = new QWidget(this);
    stripBox->setFixedHeight(SmallScrubberWidget::stripHeight);
    auto* stripLayout = new QVBoxLayout(stripBox);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    small = new SmallScrubberWidget(mode, models, stripBox);
    stripLayout->addWidget(small);
    column->addWidget(stripBox);
    // The box's height runs in a straight line between the two strips' heights: at t = 0 it is the
    // thin strip's, at 0.5 halfway, at 1 the big strip's. The parent's layout moves the times row
    // along with it.
    connect(stripHeight, &Tween::valueChanged, this, [this](double t) {
        const double h = SmallScrubberWidget::stripHeight
            + (BigScrubberWidget::stripHeight - SmallScrubberWidget::stripHeight) * t;
        stripBox->setFixedHeight(qRound(h));
    });

    auto* times = new QHBoxLayout;
    times->setContentsMargins(timeSidePadding, 0, timeSidePadding, 0);
    times->setSpacing(0);
    currentTime = timeLabel(this);
    currentTime->setObjectName(QStringLiteral("currentTime"));
    remainingTime = timeLabel(this);
    remainingTime->setObjectName(QStringLiteral("remainingTime"));
    remainingTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelBox = new QWidget(this);
    labelBox->setObjectName(QStringLiteral("sectionLabelBox"));
    sectionLabel = new QLabel;
    sectionLabel->setObjectName(QStringLiteral("sectionLabel"));
    const TextStyle labelStyle = Theme::text(Theme::TextRole::labelLarge).lighter();
    sectionLabel->setFont(labelStyle.font());
    sectionLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(labelStyle.color.name()));
    // The marquee sits in its box without a layout, so placeLabel() can move it freely; the box
    // takes its fixed height from it.
    marquee = new MarqueeWidget(sectionLabel, labelBox);
    labelBox->setFixedHeight(marquee->height());
    times->addWidget(currentTime);
    times->addWidget(labelBox, 1);
    times->addWidget(remainingTime);
    column->addLayout(times);

    pause = new PauseButton(true, false, { models.run, models.playback, models.duration });
    // Adding the button to the row also makes this widget its parent.
    row->addWidget(pause, 0, Qt::AlignVCenter);
    if (mode == PlayAlongMode::performance)
        setFixedHeight(performanceHeight);

    connect(animationController, &Tween::valueChanged, this, &SongScrubberWidget::placeLabel);
    if (models.playback != nullptr)
    {
        // Connected before refresh(), so on a playback change the slide is started first and the
        // texts follow.
        playbackModelListenerConnection =
            connect(models.playback, &PlaybackTarget::changed, this, &SongScrubberWidget::playbackModelListener);
        connect(models.playback, &PlaybackTarget::changed, this, &SongScrubberWidget::refresh);
    }
    if (models.duration != nullptr)
        connect(models.duration, &DurationTarget::changed, this, &SongScrubberWidget::refresh);
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &SongScrubberWidget::refresh);
    // Fills in the current state at once, as the models may not notify until something changes.
    refresh();
    placeLabel();
}

SongScrubberWidget::~SongScrubberWidget()
{
    disconnect(playbackModelListenerConnection);
}

// Tutorial and guided practice runs keep the name in place during a pause. refresh() tests the
// same conditions for the pause button, so the two should change together.
bool SongScrubberWidget::pauseHidesLabel() const
{
    return models.run != nullptr && models.run->mode() != PlayAlongMode::tutorial && models.run->guidedPractice() == nullptr;
}

// Reached through the playback model's signal, which is connected only when that model is set,
// hence no null check. Every state other than paused brings the name back, also one in which it
// was never hidden.
void SongScrubberWidget::playbackModelListener()
{
    if (models.playback->playbackType() == PlaybackType::paused)
    {
        if (pauseHidesLabel())
            animationController->reverse();
        return;
    }
    animationController->forward();
}

double SongScrubberWidget::labelSlide() const { return animationController->value(); }

// A name that is still sliding counts as shown; only at exactly 0, or with its box hidden, does it
// not.
bool SongScrubberWidget::sectionLabelShown() const { return !labelBox->isHidden() && labelSlide() > 0; }

void SongScrubberWidget::placeLabel()
{
    const double t = animationController->curved(Curves::easeOut());
    // With a name 20 high, the start of the slide puts it at y = 200, far below its box, which
    // clips it; halfway along the eased curve it is at 100, and at the end at 0. The width is kept
    // from going negative while the box is narrower than its two paddings.
    const int h = marquee->height();
    marquee->setGeometry(labelSidePadding, qRound((1 - t) * hiddenOffset * h), std::max(0, labelBox->width() - 2 * labelSidePadding), h);
}

void SongScrubberWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The name's width derives from its box, so it has to be placed again after a resize.
    placeLabel();
}

QString SongScrubberWidget::sectionLabelText() const { return sectionLabel->text(); }
QString SongScrubberWidget::currentTimeText() const { return currentTime->text(); }
QString SongScrubberWidget::remainingTimeText() const { return remainingTime->text(); }

// Needs a run; refresh() has checked for one. The tap handler keeps the bare run pointer, so the
// run must live as long as the big strip can be tapped.
BigScrubberWidget::Inputs SongScrubberWidget::bigStripInputs() const
{
    BigScrubberWidget::Inputs inputs;
    inputs.onTap = [run = models.run](const Midi& marker) { run->changeMidiSection(marker); };
    inputs.jazzSectionNames = models.run->jazzSectionNames();
    inputs.sections = models.run->getMidiSections();
    inputs.selected = models.run->currentLoop();
    inputs.transitions = models.run->getTransitions();
    return inputs;
}

void SongScrubberWidget::showBigStrip(bool shown)
{
    // When the strip already has the wanted state, nothing is rebuilt or animated; an open big
    // strip just gets fresh inputs. Since refresh() runs on every model change, this is the usual
    // path.
    if (shown == !big.isNull())
    {
        if (big)
            big->setInputs(bigStripInputs());
        return;
    }
    if (shown)
    {
        BigScrubberWidget::Inputs inputs = bigStripInputs();
        const double windowWidth = window() != nullptr ? window()->width() : width();
        // The starting scroll position is worked out only when the strip is built, from the time
        // and window width of that moment.
        inputs.initialScrollOffset = models.run->getBigScrubberPosition(models.duration->currentTime(), windowWidth - 48);
        big = new BigScrubberWidget(std::move(inputs), stripBox);
        stripBox->layout()->addWidget(big);
        big->show();
        small->hide();
        stripHeight->forward();
    }
    else
    {
        big->hide();
        // Deletion waits for the event loop, so a tap handler of the big strip that led here can
        // still return into a live object. Clearing the pointer at once makes the strip count as
        // closed straight away, and the next opening builds a new one.
        big->deleteLater();
        big = nullptr;
        small->show();
        stripHeight->reverse();
    }
}

void SongScrubberWidget::refresh()
{
    if (models.run == nullptr || models.duration == nullptr || models.playback == nullptr)
        return;
    // Must come before the label box is shown or hidden below, which depends on whether the big
    // strip now exists.
    showBigStrip(models.playback->loopSelectionOpen());
    currentTime->setText(models.duration->currentTimeFormatted());
    remainingTime->setText(models.duration->timeRemainingFormatted());
    const QString label = models.run->currentLoop() ? models.run->getSectionLabel() : models.run->chapter().songTitle;
    // Refreshes also come as the time moves on; leaving an unchanged name alone avoids setting and
    // measuring it again each time.
    if (label != sectionLabel->text())
    {
        sectionLabel->setText(label);
        sectionLabel->adjustSize();
    }
    labelBox->setVisible(big.isNull());
    const bool hidePause = models.run->mode() != PlayAlongMode::tutorial
        && models.playback->playbackType() == PlaybackType::paused && models.run->guidedPractice() == nullptr;
    // The button's room closes and opens with it (70 ↔ 0 over 300 ms), giving the strip the width.
    pause->setShown(!hidePause);
}
