/*
 * Keeps one body, a stack of alternative contents above a bottom bar, and puts it into a page
 * frame that depends on whether a second-generation sensor is connected. Each change of the
 * sensors model runs refresh, which rebuilds the frame if its kind changed, renews the texts and
 * then picks the content to show. Cards are reused by sensor id from one refresh to the next. Done
 * sends the selected kit to the engine and closes the page.
 */
#include "DeviceListScreen.h"

#include "BluetoothConnectionScreen.h"
#include "ConnectionPages.h"
#include "Korvanta2ConfigScreen.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "services/TambrixInteropSender.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/connection/DeviceConnectedItem.h"
#include "widgets/connection/NoSensorsAnimationWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The bottom bar fades in from the page's background so the cards scroll out beneath it.
class FadingBar : public QWidget
{
public:
    explicit FadingBar(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The bar's top 24 pixels run from transparent to opaque, and below that the gradient
        // holds its last colour. The bar's layout has a top margin of 24 too, so the button stands
        // on the solid part.
        QPainter painter(this);
        QLinearGradient fade(0, 0, 0, 24);
        QColor clear = Theme::background;
        clear.setAlpha(0);
        fade.setColorAt(0, clear);
        fade.setColorAt(1, Theme::background);
        painter.fillRect(rect(), fade);
    }
};

} // namespace

DeviceListScreen::DeviceListScreen(SensorsModel* sensorsModel, QWidget* parent)
    : QWidget(parent), sensors(sensorsModel != nullptr ? sensorsModel : SharedModels::find<SensorsModel>())
{
    setObjectName(QStringLiteral("deviceListScreen"));
    body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QWidget(body);
    stack = new QStackedLayout(area);
    auto* searchingPlace = new QWidget(area);
    auto* searchingColumn = new QVBoxLayout(searchingPlace);
    searching = new NoSensorsAnimationWidget(searchingPlace);
    searchingColumn->addStretch(1);
    searchingColumn->addWidget(searching, 0, Qt::AlignHCenter);
    // The stretches of 1 and 2 share the free height, so with 300 pixels to spare the picture has
    // 100 above it and 200 below.
    searchingColumn->addStretch(2);
    stack->addWidget(searchingPlace);
    list = new QScrollArea(area);
    list->setObjectName(QStringLiteral("deviceList"));
    list->setFrameShape(QFrame::NoFrame);
    list->setWidgetResizable(true);
    list->viewport()->setAutoFillBackground(false);
    auto* cardColumn = new QWidget;
    cardColumn->setAutoFillBackground(false);
    cards = new QVBoxLayout(cardColumn);
    cards->setContentsMargins(16, 16, 16, 96);
    cards->setSpacing(12);
    // The trailing stretch keeps a short list at the top. refreshList inserts cards by index from
    // 0, so the stretch stays last.
    cards->addStretch(1);
    list->setWidget(cardColumn);
    stack->addWidget(list);
    column->addWidget(area, 1);

    bar = new FadingBar(body);
    bar->setObjectName(QStringLiteral("deviceListBottomBar"));
    auto* barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(16, 24, 16, 24);
    done = new TambrixButton({ .style = TambrixButtonStyle::primary }, bar);
    done->setObjectName(QStringLiteral("deviceListDone"));
    done->setOnPressed([this] { donePressed(); });
    barColumn->addWidget(done);
    column->addWidget(bar);

    // The layout has to exist before refresh runs, because buildFrame adds the frame to it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (sensors)
        connect(sensors, &SensorsTarget::changed, this, &DeviceListScreen::refresh);
    LocalizationRefresh::install(this, [this] { refreshTexts(); });
    refresh();
}

// The engine is asked for its sensors at the first showing; later show events, such as coming back
// from another page, do not ask again.
void DeviceListScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    ConnectionPages::engine().requestSensors();
}

// The leading item exists just in the second-generation frame, where it does the work of the Done
// button, since refresh hides the bottom bar there. Its text and the trailing one start empty and
// are filled by refreshTexts.
void DeviceListScreen::buildFrame(bool secondGeneration)
{
    PageScaffold::Options options = ConnectionPages::frame(QString());
    if (secondGeneration)
    {
        options.leadingText = QString();
        options.onLeadingPressed = [this] { donePressed(); };
    }
    options.trailingText = QString();
    options.onTrailingPressed = [this] { ConnectionPages::replace(this, new BluetoothConnectionScreen()); };
    if (frame != nullptr)
    {
        // The body moves to the new frame; the old one goes.
        body->setParent(nullptr);
        // A widget deletes its children, so without the detaching above the stack, the cards and
        // the bar would be destroyed along with the old frame.
        delete frame;
    }
    options.child = body;
    frame = new PageScaffold(options, this);
    layout()->addWidget(frame);
    frameForSecondGeneration = secondGeneration;
}

void DeviceListScreen::refresh()
{
    const bool secondGeneration = sensors && sensors->korvanta2Connected();
    // The optional is empty until the first frame is built, and an empty optional differs from
    // both true and false. The first refresh therefore builds a frame in either case, and later
    // ones do so when the kind changes.
    if (frameForSecondGeneration != secondGeneration)
        buildFrame(secondGeneration);
    const int count = sensors ? static_cast<int>(sensors->items().size()) : 0;
    bar->setHidden(secondGeneration);
    // Runs after buildFrame, as it needs a frame to write to and a new one has no texts yet.
    refreshTexts();

    // An empty list comes first: the searching picture shows even if the model still reports a
    // second-generation connection.
    if (count == 0)
        stack->setCurrentIndex(0);
    else if (secondGeneration)
    {
        // The hub is built when first needed and then stays in the stack, so it is reused if the
        // sensor goes and comes back.
        if (hub == nullptr)
        {
            hub = new Korvanta2ConfigScreen(nullptr);
            stack->addWidget(hub);
        }
        stack->setCurrentWidget(hub);
    }
    else
    {
        refreshList();
        stack->setCurrentWidget(list);
    }
}

void DeviceListScreen::refreshTexts()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const bool secondGeneration = frameForSecondGeneration.value_or(false);
    const int count = sensors ? static_cast<int>(sensors->items().size()) : 0;
    // One device has its own title; other counts, 0 included, go through the counted text.
    frame->setTitle(secondGeneration ? texts.myDevicesTitle() : count == 1 ? texts.oneDeviceTitle() : texts.multipleDevicesTitle(count));
    if (frame->leadingItem() != nullptr && secondGeneration)
        frame->setLeadingText(texts.closeTitle());
    frame->setTrailingText(texts.allDevicesTitle());
    done->setTitle(texts.doneTitle());
}

// Needs a sensors model; refresh calls it just for a count above 0, which implies one. With cards
// A and B and a new list of B and C, B is taken out of the old map and moved to index 0, C is
// created at index 1, and A, still in the old map, is deleted.
void DeviceListScreen::refreshList()
{
    // Cards stay with their device across changes, so a card's placement guard outlives a new list.
    std::map<QString, DeviceConnectedItem*> kept;
    for (const Sensor& sensor : sensors->items())
    {
        const auto known = itemsById.find(sensor.id);
        DeviceConnectedItem* item = nullptr;
        if (known != itemsById.end())
        {
            item = known->second;
            item->setSensor(sensor);
            itemsById.erase(known);
        }
        else
            item = new DeviceConnectedItem(sensor, *sensors, list->widget());
        // Taking the card out first lets a known card move to its new position; for a new card,
        // which is not in the layout yet, this does nothing.
        cards->removeWidget(item);
        cards->insertWidget(static_cast<int>(kept.size()), item);
        kept[sensor.id] = item;
    }
    for (auto& [id, gone] : itemsById)
        delete gone;
    itemsById = std::move(kept);
}

QWidget* DeviceListScreen::content() const { return stack->currentWidget(); }

std::vector<DeviceConnectedItem*> DeviceListScreen::items() const
{
    std::vector<DeviceConnectedItem*> ordered;
    // Reads the layout rather than the map, which is sorted by id, to give the order on screen.
    // The stretch has no widget, so the cast gives null and it is skipped.
    for (int index = 0; index < cards->count(); ++index)
        if (auto* item = qobject_cast<DeviceConnectedItem*>(cards->itemAt(index)->widget()))
            ordered.push_back(item);
    return ordered;
}

void DeviceListScreen::donePressed()
{
    // The kit goes to the engine again, then the page closes if it still shows.
    if (sensors)
    {
        const DeviceServices& services = sensors->services();
        if (const auto kit = services.selectedDrumKit())
            services.engine().setupDrumKit(*kit);
    }
    ConnectionPages::close(this);
}
