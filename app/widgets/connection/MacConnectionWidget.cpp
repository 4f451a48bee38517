/*
 * Guides the user through connecting a device in numbered steps, and switches its texts to
 * disconnecting while one is connected. The sensor model's changed signal leads to sensorsChanged,
 * which either moves on to the device list at the first new connection or just refreshes the page.
 * Whether a connection is new is judged against the state recorded when the widget was first
 * shown. refresh derives the texts and the hidden parts from the current state, so it can be
 * called at any time once the constructor has built the rows.
 */
#include "MacConnectionWidget.h"

#include "NoSensorsAnimationWidget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "screens/connection/ConnectCableScreen.h"
#include "screens/connection/ConnectionPages.h"
#include "screens/connection/DeviceListScreen.h"
#include "services/TambrixInteropSender.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/elements/TambrixButton.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int numberColumn = 20;

} // namespace

MacConnectionWidget::MacConnectionWidget(QWidget* connectionPage, SensorsTarget* sensorsModel, QWidget* parent)
    : QWidget(parent), page(connectionPage), sensors(sensorsModel != nullptr ? sensorsModel : SharedModels::find<SensorsTarget>())
{
    setObjectName(QStringLiteral("macConnection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(12);
    column->addWidget(new NoSensorsAnimationWidget(this), 0, Qt::AlignHCenter);
    // The rows get their numbers here but no text; refresh fills them by index, so stepRows and
    // stepTexts must keep the same order.
    for (int index = 0; index < 3; ++index)
    {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        QLabel* number = ConnectionPages::label(QStringLiteral("%1.").arg(index + 1), Theme::TextRole::bodyLarge, row);
        number->setFixedWidth(numberColumn);
        number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        QLabel* text = ConnectionPages::label(QString(), Theme::TextRole::bodyLarge, row);
        text->setObjectName(QStringLiteral("macConnectionStep%1").arg(index + 1));
        line->addWidget(number);
        line->addWidget(text, 1);
        column->addWidget(row);
        stepRows.push_back(row);
        stepTexts.push_back(text);
    }
    column->addSpacing(12);
    primary = new TambrixButton({ .style = TambrixButtonStyle::primary }, this);
    primary->setObjectName(QStringLiteral("macConnectionConnect"));
    // The same window serves connecting and disconnecting, so this action stays as it is when
    // refresh changes the button's title.
    primary->setOnPressed([] { static_cast<void>(ConnectionPages::engine().openMacMidiWindow()); });
    column->addWidget(primary);
    secondary = new TambrixButton({ .style = TambrixButtonStyle::secondary }, this);
    secondary->setObjectName(QStringLiteral("macConnectionContinue"));
    secondary->setOnPressed([this] {
        if (page)
            ConnectionPages::replace(page, new DeviceListScreen());
    });
    column->addWidget(secondary);
    cable = ConnectionPages::textButton(QStringLiteral("macConnectionCable"), QString(), this);
    connect(cable, &QAbstractButton::clicked, this, [this] {
        if (page)
            ConnectionPages::replace(page, new ConnectCableScreen());
    });
    column->addWidget(cable, 0, Qt::AlignHCenter);
    column->addStretch(1);

    if (sensors)
        connect(sensors, &SensorsTarget::changed, this, &MacConnectionWidget::sensorsChanged);
    // Installed after every row and button exists, because refresh uses them without checking.
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

// Without a sensor model this is false, and the page keeps showing the steps for connecting.
bool MacConnectionWidget::connected() const
{
    // A first-generation sensor alone does not count.
    return sensors && (sensors->korvanta2Connected() || sensors->electronicDrumKitConnected());
}

// The index runs from 0 to 2, one less than the number shown in front of the step.
QLabel* MacConnectionWidget::stepText(int index) const { return stepTexts[static_cast<size_t>(index)]; }

// Asks whether a row was hidden explicitly, not whether it is on screen, so the count is right
// even before the page is shown: 3 while nothing is connected, 2 otherwise.
int MacConnectionWidget::stepCount() const
{
    return static_cast<int>(std::count_if(stepRows.begin(), stepRows.end(), [](QWidget* row) { return !row->isHidden(); }));
}

void MacConnectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    // Recorded at the first show rather than in the constructor, so a device that connects in
    // between counts as already there and does not send the user away from the page.
    wasConnected = connected();
    refresh();
}

// Before the first show this only refreshes, as there is no recorded state to compare with yet.
void MacConnectionWidget::sensorsChanged()
{
    if (listening && shownOnce && connected() && !wasConnected)
    {
        // The first connection while the page shows: only once, never when something was there already.
        listening = false;
        disconnect(sensors, &SensorsTarget::changed, this, &MacConnectionWidget::sensorsChanged);
        if (page)
            ConnectionPages::replace(page, new DeviceListScreen());
    }
    refresh();
}

// The third step and the cable link make sense only while nothing is connected. They are hidden or
// shown before the check for texts, so the layout follows the connection even when no texts are
// available yet.
void MacConnectionWidget::refresh()
{
    const bool isConnected = connected();
    stepRows[2]->setHidden(isConnected);
    cable->setHidden(isConnected);
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    stepTexts[0]->setText(texts.macConnection1Body(isConnected ? texts.disconnect() : texts.connect()));
    stepTexts[1]->setText(isConnected ? texts.disconnectDeviceTitle() : texts.connectDeviceTitle());
    stepTexts[2]->setText(texts.selectContinueButtonTitle());
    primary->setTitle(isConnected ? texts.disconnectButton() : texts.connectButton());
    secondary->setTitle(texts.continueButton());
    cable->setText(texts.connectWithCableShortButton());
}
