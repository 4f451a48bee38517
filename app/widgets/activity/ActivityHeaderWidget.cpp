/*
 * Turns a chosen period, a date and a clock into a row of period buttons and a line of text
 * between two arrows. The widget does not change its own period or date: a tap calls onPeriod or
 * onDate, and the owner answers by passing new values to setInputs(). refresh() then derives the
 * texts, button styles and right arrow from those inputs and the current time. A scheduler task
 * repeats that at each minute's start by scheduling itself again.
 */
#include "ActivityHeaderWidget.h"

#include "models/classes/ActivityPeriod.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/ActivityPeriodText.h"
#include "utils/AppLocalization.h"
#include "utils/Clock.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The order here is the buttons' order from left to right. refresh() pairs periods[i] with
// buttons[i], so the constructor must add one button for each element in this order.
constexpr std::array<ActivityType, 4> periods { ActivityType::day, ActivityType::week, ActivityType::month, ActivityType::year };

} // namespace

ActivityHeaderWidget::ActivityHeaderWidget(Inputs inputs, QWidget* parent) : QWidget(parent), in(std::move(inputs))
{
    setObjectName(QStringLiteral("activityHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (const ActivityType period : periods)
    {
        TambrixButton::Options options;
        // The kit's very small size pads its label by 48 points a side, more than a quarter of this row leaves.
        options.size = TambrixButtonSize::small;
        options.title = ActivityTypeContent::name(period);
        options.style = period == in.period ? TambrixButtonStyle::selected : TambrixButtonStyle::notSelected;
        options.onPressed = [this, period] { tapPeriod(period); };
        auto* button = new TambrixButton(std::move(options), this);
        button->setObjectName(QStringLiteral("period%1").arg(int(period)));
        row->addWidget(button, 1);
        buttons.push_back(button);
    }
    column->addLayout(row);

    auto* arrows = new QHBoxLayout;
    previous = new ImageButton(leftArrow, QSize(24, 24), this);
    previous->setObjectName(QStringLiteral("previousPeriod"));
    connect(previous, &QAbstractButton::clicked, this, &ActivityHeaderWidget::tapPrevious);
    next = new ImageButton(rightArrow, QSize(24, 24), this);
    next->setObjectName(QStringLiteral("nextPeriod"));
    connect(next, &QAbstractButton::clicked, this, &ActivityHeaderWidget::tapNext);
    text = new QLabel(this);
    text->setObjectName(QStringLiteral("periodText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    QFont font = Theme::text(Theme::TextRole::bodyLarge).font();
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::text(Theme::TextRole::bodyLarge).color.name()));
    arrows->addWidget(previous);
    // The text takes the spare width, so the arrows stay at the edges however long the period's
    // text is.
    arrows->addWidget(text, 1);
    arrows->addWidget(next);
    column->addLayout(arrows);
    // Needs the buttons, arrows and label from above, so it comes after all of them are built.
    refresh();
    scheduleMinute();
}

ActivityHeaderWidget::~ActivityHeaderWidget()
{
    // A non-zero id means a tick is still waiting; it is withdrawn because its task uses this
    // widget.
    if (minuteTick != 0)
        Scheduler::shared().cancel(minuteTick);
}

QDateTime ActivityHeaderWidget::now() const
{
    // A clock from the inputs takes precedence over the shared one. The time is converted to the
    // inputs' zone, the same zone the periods are computed in.
    return (in.clock ? *in.clock : Clock::shared()).now().toTimeZone(in.zone);
}

void ActivityHeaderWidget::setInputs(Inputs inputs)
{
    in = std::move(inputs);
    // The waiting minute task is left as it is, since it reads the new inputs when it fires.
    refresh();
}

void ActivityHeaderWidget::refresh()
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        // Compared first, so the refresh of each minute does not set titles that have not changed.
        if (const QString name = ActivityTypeContent::name(periods[i]); buttons[i]->text() != name)
            buttons[i]->setTitle(name);
        buttons[i]->setButtonStyle(periods[i] == in.period ? TambrixButtonStyle::selected : TambrixButtonStyle::notSelected);
    }
    const ActivityPeriod period(in.period, in.date, in.firstDay, in.zone);
    text->setText(ActivityPeriodText::dateFormat(period, now(), SummaryPanelStyle::locale(this), AppLocalization::instance()));
    // Only the picture and the cursor change here; the button still accepts clicks, and tapNext()
    // does the check.
    next->setAssetPath(nextEnabled() ? rightArrow : rightArrowDisabled);
    next->setCursor(nextEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ActivityHeaderWidget::scheduleMinute()
{
    // Waits for the rest of the current minute: at 12:00:42.500 this is 42500, so the task runs
    // after 17500 ms. At an exact minute it waits the full 60000 ms. Measuring anew each time
    // keeps small delays from adding up.
    const qint64 intoMinute = now().time().second() * 1000 + now().time().msec();
    minuteTick = Scheduler::shared().schedule(std::chrono::milliseconds(60000 - intoMinute), this, [this] {
        minuteTick = 0;
        refresh();
        scheduleMinute();
    });
}

QString ActivityHeaderWidget::periodText() const { return text->text(); }

bool ActivityHeaderWidget::nextEnabled() const
{
    // The comparison is strict: if next() gives exactly the current time, the arrow is still
    // disabled.
    return ActivityPeriod(in.period, in.date, in.firstDay, in.zone).next() < now();
}

void ActivityHeaderWidget::tapPeriod(ActivityType period)
{
    // Logged before the callback, because the owner may call setInputs() from there and in.period
    // would no longer be the old type.
    AnalyticsSink::shared().logEvent(QStringLiteral("activity_switched_type"),
        AnalyticsParameters { { QStringLiteral("from"), ActivityTypeContent::name(in.period) }, { QStringLiteral("to"), ActivityTypeContent::name(period) } });
    if (in.onPeriod)
        in.onPeriod(period);
}

void ActivityHeaderWidget::tapPrevious()
{
    AnalyticsSink::shared().logEvent(QStringLiteral("activity_switched_interval"), AnalyticsParameters {});
    if (in.onDate)
        in.onDate(ActivityPeriod(in.period, in.date, in.firstDay, in.zone).previous());
}

void ActivityHeaderWidget::tapNext()
{
    // This check is what stops a click on the disabled-looking arrow from moving past the current
    // time.
    if (!nextEnabled())
        return;
    if (in.onDate)
        in.onDate(ActivityPeriod(in.period, in.date, in.firstDay, in.zone).next());
}
