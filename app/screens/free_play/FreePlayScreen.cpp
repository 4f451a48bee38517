/*
 * Builds the play pane, whose title, connection button and kit view are placed by hand, without a
 * Qt layout. The constructor looks up shared models, connects their signals and then pulls the
 * current state through refresh and devicesChanged. Geometry goes through relayout, which takes
 * the kit's scale from the top-level window's width and its position from the pane's own size. For
 * that reason both the pane's resizes and those of the window, seen through an event filter, lead
 * there. The kit view does not exist until the first relayout.
 */
#include "FreePlayScreen.h"

#include "LocalizationScope.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FirmwareModel.h"
#include "models/provider/HoverModel.h"
#include "widgets/drum_kit/DrumKitLoadingWidget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/TabBarModel.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/WakeLockHandler.h"
#include "utils/styles/Theme.h"
#include "widgets/free_play/ConnectionButtonWidget.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace {

SystemClock& systemClock()
{
    // Created on first use and kept until program exit, so panes given no clock share this one.
    static SystemClock clock;
    return clock;
}

} // namespace

FreePlayScreen::StartConnectionFlow& FreePlayScreen::startConnectionFlow()
{
    // Empty until other code assigns it through the returned reference; a press does nothing while
    // it is empty.
    static StartConnectionFlow hook;
    return hook;
}

FreePlayScreen::FreePlayScreen(LocalizationScope& texts, QWidget* parent) : FreePlayScreen(texts, Options(), parent) {}

FreePlayScreen::FreePlayScreen(LocalizationScope& texts, Options seams, QWidget* parent)
    : QWidget(parent), scope(texts), options(seams), titleLabel(new QLabel(this))
{
    setObjectName("freePlayScreen");
    // Both defaults must be in place before the button is built, because that call dereferences
    // them. A null wake lock is left as it is and resolved in notesChanged.
    if (options.clock == nullptr)
        options.clock = &systemClock();
    if (options.scheduler == nullptr)
        options.scheduler = &Scheduler::shared();
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::background);
    setPalette(colours);

    titleLabel->setObjectName("kitTitle");
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setAlignment(Qt::AlignCenter);
    const TextStyle titleStyle = Theme::text(Theme::TextRole::titleMedium);
    titleLabel->setFont(titleStyle.font());
    QPalette titleColours = titleLabel->palette();
    titleColours.setColor(QPalette::WindowText, titleStyle.color);
    titleLabel->setPalette(titleColours);

    button = new ConnectionButtonWidget(*options.clock, *options.scheduler, this);
    button->raise();
    connect(button, &ConnectionButtonWidget::bodyResized, this, &FreePlayScreen::placeTitle);
    connect(&scope, &LocalizationScope::changed, this, &FreePlayScreen::refresh);
    // The hook is read at each press, so it may be filled after the pane is built. Without a tab
    // model, home is passed as false.
    connect(button, &ConnectionButtonWidget::pressed, this, [this] {
        if (startConnectionFlow())
        {
            const TabBarModel* tabs = SharedModels::find<TabBarModel>();
            startConnectionFlow()(button, tabs != nullptr && tabs->selectedIndex() == 0);
        }
    });
    // The lookup for connecting happens once: a model registered after this constructor gets no
    // connection to refresh.
    if (auto* model = SharedModels::find<DrumKitModel>())
        connect(model, &DrumKitTarget::changed, this, &FreePlayScreen::refresh);
    if (auto* model = SharedModels::find<SensorsModel>())
    {
        sensors = model;
        connect(model, &SensorsModel::changed, this, &FreePlayScreen::devicesChanged);
    }
    if (auto* model = SharedModels::find<NotesTarget>())
    {
        notes = model;
        connect(model, &NotesTarget::changed, this, &FreePlayScreen::notesChanged);
    }
    // The button's update badge follows the firmware model.
    if (auto* firmware = SharedModels::find<FirmwareModel>())
    {
        QPointer<FirmwareModel> source(firmware);
        connect(firmware, &FirmwareTarget::changed, button, [this, source] {
            if (source)
                button->setFirmwareUpdateAvailable(source->updateAvailable());
        });
        button->setFirmwareUpdateAvailable(firmware->updateAvailable());
    }
    // The signals report later changes only, so the present state is pulled here. It has to come
    // after sensors and notes are set, since devicesChanged shows an empty list while sensors is
    // null.
    refresh();
    devicesChanged();
}

void FreePlayScreen::devicesChanged()
{
    // The QPointer turns null when the model is destroyed and the cast passes that null on, so the
    // button is emptied instead of a dead model being read.
    const auto* model = qobject_cast<SensorsModel*>(sensors.data());
    if (model == nullptr)
    {
        button->setDevices({});
        return;
    }
    QStringList ids;
    for (const Sensor& sensor : model->items())
        ids << sensor.id;
    if (auto* hovers = SharedModels::find<HoverModel>())
        hovers->updateDevices(ids);
    if (notes)
        notes->updateDevices(ids);
    button->setDevices({ static_cast<int>(ids.size()), model->getConnectedString(scope.localizations()),
        model->korvanta2Connected() });
}

// A window 1000 wide gives (1000 - 376) / 455, about 1.37. From 1126 on the cap holds the result
// at 750 / 455, about 1.65, and at 376 or less it is 0.
qreal FreePlayScreen::kitScale(int windowWidth)
{
    // A window narrower than the pane allows would give a negative scale: the kit is then shown at 1.0.
    return std::max(0.0, std::min(static_cast<qreal>(windowWidth - columnAndDivider), maxKitWidth)) / kitBaseWidth;
}

void FreePlayScreen::refresh()
{
    const DrumKitModel* model = SharedModels::find<DrumKitModel>();
    const DrumKit* selected = model != nullptr ? model->selectedDrumKit() : nullptr;
    titleLabel->setText(scope.localizations().kitNameTitle(
        selected != nullptr ? selected->translatedName(scope.locale()) : QString()));
    // A name of another length can begin or cease to reach the button's body, so the title is
    // placed again.
    placeTitle();
}

void FreePlayScreen::notesChanged()
{
    WakeLockHandler& lock = options.wakeLock != nullptr ? *options.wakeLock : WakeLockHandler::instance();
    lock.updateWakeLock();
}

void FreePlayScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The top-level window can differ from one show to the next if the pane is reparented, so the
    // filter moves along with it; otherwise resizes of the new window would go unseen.
    if (QWidget* top = window(); top != watchedWindow)
    {
        if (watchedWindow)
            watchedWindow->removeEventFilter(this);
        watchedWindow = top;
        top->installEventFilter(this);
    }
    relayout();
}

bool FreePlayScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow && event->type() == QEvent::Resize)
        relayout();
    return QWidget::eventFilter(watched, event);
}

void FreePlayScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void FreePlayScreen::rebuildKit()
{
    // The old view lives on until the event loop deletes it, while kit already points to its
    // successor. The explicit show is needed because a child added to a visible parent stays
    // hidden.
    if (kit)
        kit->deleteLater();
    kit = new DrumKitLoadingWidget(currentScale, this);
    kit->show();
}

QRect FreePlayScreen::titleTextRect() const
{
    const QFontMetrics metrics(titleLabel->font());
    const QSize text(std::min(metrics.horizontalAdvance(titleLabel->text()), titleLabel->width()), metrics.height());
    const QRect band = titleLabel->geometry();
    // QRect::center rounds down for even sizes, hence the + 1: in a band from 0 to 99 the centre
    // is 49, and a text 40 wide gets 49 - 20 + 1 = 30, leaving 30 on either side.
    return QRect(band.center().x() - text.width() / 2 + 1, band.center().y() - text.height() / 2 + 1, text.width(), text.height());
}

void FreePlayScreen::placeTitle()
{
    const int w = width();
    const QRect band(titleMargin, topGap, std::max(0, w - 2 * titleMargin), titleBandHeight);
    // The label returns to its band first, because titleTextRect measures from its current
    // geometry; a title moved down earlier would otherwise be measured from there.
    titleLabel->setGeometry(band);
    // The expanded button is as wide as the tab column: in a pane that leaves no room beside it for the name,
    // the name steps down below the body for as long as the body reaches it, and back up as the body folds.
    const QRect body = button->bodyRect().translated(button->pos()).toAlignedRect();
    const QRect text = titleTextRect();
    // Moves the label so that the text, not the band, starts titleClearance below the body. With
    // the body's bottom at 120 and the text's top at 68, the band drops by 66, from 42 to 108, and
    // the text begins at 134.
    if (body.left() - titleClearance < text.right() && body.bottom() + titleClearance > text.top())
        titleLabel->move(band.left(), band.top() + body.bottom() + titleClearance - text.top());
}

void FreePlayScreen::relayout()
{
    const qreal scale = kitScale(window()->width());
    // The kit is rebuilt only on the first pass or when the scale changes; a change of height
    // alone just moves it.
    if (!kit || !qFuzzyCompare(scale, currentScale))
    {
        currentScale = scale;
        rebuildKit();
    }
    const int w = width();
    const QSize buttonSize = button->sizeHint();
    // Placed before placeTitle, which reads the button's position.
    button->setGeometry(w - buttonSize.width(), topGap + (titleBandHeight - buttonSize.height()) / 2,
        buttonSize.width(), buttonSize.height());
    placeTitle();

    // A flexible space above the kit and one twice as large below it: the kit sits at a third of the rest.
    const QSize size = kit->sizeHint().isValid() ? kit->sizeHint() : kit->minimumSize();
    // With 300 left over, 100 goes above the kit and 200 below. The clamp to 0 keeps a kit that is
    // too tall below the title band, so it runs over the bottom edge.
    const int free = std::max(0, height() - topGap - titleBandHeight - size.height());
    kit->setGeometry((w - size.width()) / 2, topGap + titleBandHeight + free / 3, size.width(), size.height());
}
