#include "SensorConfigScreen.h"

#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "services/analytics/FreePlayAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"
#include "widgets/connection/NoteAnimationWidget.h"
#include "widgets/dialogs/PopupColumn.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The rounded box of the page's sections.
class SectionBox : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::surface);
        painter.drawRoundedRect(QRectF(rect()), ProfileWidget::cornerRadius, ProfileWidget::cornerRadius);
    }
};

} // namespace

SensorConfigScreen::SensorConfigScreen(QString id, SensorsModel* sensorsModel, QWidget* parent)
    : QWidget(parent), sensorId(std::move(id)), model(sensorsModel != nullptr ? sensorsModel : SharedModels::find<SensorsModel>())
{
    setObjectName(QStringLiteral("sensorConfigScreen"));
    const Sensor* sensor = currentSensor();
    openingName = sensor != nullptr ? sensor->displayName : QString();

    body = new QStackedWidget;
    disconnected = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyLarge, body);
    disconnected->setAlignment(Qt::AlignCenter);
    disconnected->setObjectName(QStringLiteral("sensorDisconnected"));
    body->addWidget(disconnected);
    body->addWidget(buildList());

    PageScaffold::Options options;
    options.title = openingName;
    options.heroTag = QStringLiteral("connect");
    options.resizeToAvoidBottomInset = true;
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    field->setText(openingName);
    // Typing and moving the selection both count as changes of the field.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString cleaned = cleanName(text);
        if (cleaned != text)
            field->setText(cleaned);
    });
    connect(field, &QLineEdit::textChanged, this, &SensorConfigScreen::rename);
    connect(field, &QLineEdit::textChanged, this, &SensorConfigScreen::fitNameField);
    connect(field, &QLineEdit::selectionChanged, this, &SensorConfigScreen::rename);
    if (model != nullptr)
        connect(model, &SensorsModel::changed, this, &SensorConfigScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

SensorConfigScreen::~SensorConfigScreen()
{
    // A sensor that is gone counts as renamed.
    const Sensor* sensor = currentSensor();
    if (sensor == nullptr || sensor->displayName != openingName)
        FreePlayAnalytics::sensorRenamed();
}

QString SensorConfigScreen::cleanName(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\r'));
    cleaned.remove(QLatin1Char('\n'));
    cleaned.remove(QChar(0x2028));
    cleaned.remove(QChar(0x2029));
    return cleaned.left(maxNameLength);
}

const Sensor* SensorConfigScreen::currentSensor() const
{
    return model != nullptr ? std::as_const(*model).getSensor(sensorId) : nullptr;
}

bool SensorConfigScreen::showsDisconnected() const { return body->currentWidget() == disconnected; }

void SensorConfigScreen::rename()
{
    // The record is looked up again: a new device list replaces the records the page saw at its start.
    if (model == nullptr)
        return;
    if (Sensor* sensor = model->getSensor(sensorId))
    {
        if (sensor->displayName == field->text())
            return;
        sensor->updateName(field->text(), model->services());
    }
    model->notifyListeners();
}

QWidget* SensorConfigScreen::buildList()
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new NoteAnimationWidget(sensorId));

    field = new QLineEdit;
    field->setObjectName(QStringLiteral("sensorNameField"));
    field->setMaxLength(maxNameLength);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFrame(false);
    field->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    nameRow = new ProfileWidget({ .label = QString(), .content = field });
    column->addWidget(nameRow);

    battery = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyLarge, nullptr);
    battery->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    battery->setObjectName(QStringLiteral("sensorBattery"));
    batteryRow = new ProfileWidget({ .label = QString(), .content = battery });
    column->addWidget(batteryRow);

    auto* info = new SectionBox;
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(ProfileWidget::sideSpace, 16, ProfileWidget::sideSpace, 16);
    infoColumn->setSpacing(12);
    infoTitle = PopupColumn::styledLabel(QString(), Theme::TextRole::titleSmall, info);
    infoColumn->addWidget(infoTitle);
    auto* divider = new QFrame(info);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #C9C9C9;"));
    infoColumn->addWidget(divider);
    for (int row = 0; row < 3; ++row)
        infoColumn->addWidget(sensorInfoRow(infoTitles[row], infoValues[row], info));
    column->addWidget(info);
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QWidget* SensorConfigScreen::sensorInfoRow(QLabel*& title, QLabel*& value, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    title = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, row);
    value = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, row);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(title);
    line->addWidget(value, 1);
    return row;
}

// The row gives the field the width it asks for: as wide as the name (or its placeholder), so no part of a
// long name scrolls out of sight beside the label.
void SensorConfigScreen::fitNameField()
{
    const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
    const QMargins margins = field->textMargins();
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(shown) + margins.left() + margins.right() + nameFieldPadding);
}

void SensorConfigScreen::refresh()
{
    const Sensor* sensor = currentSensor();
    page->setTitle(sensor != nullptr ? sensor->displayName : openingName);
    body->setCurrentIndex(sensor != nullptr ? 1 : 0);
    if (sensor != nullptr)
    {
        infoValues[0]->setText(sensor->id);
        infoValues[1]->setText(sensor->firmware);
        infoValues[2]->setText(sensor->hardware);
        battery->setText(sensor->getBatteryString(this));
    }
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    disconnected->setText(texts.sensorDisconnectedTitle());
    nameRow->setLabel(texts.sensorNameTitle());
    field->setPlaceholderText(texts.sensorNameTitle());
    fitNameField();
    batteryRow->setLabel(texts.batteryLevelTitle());
    infoTitle->setText(texts.moreInformationTitle());
    infoTitles[0]->setText(texts.addressTitle());
    infoTitles[1]->setText(texts.firmwareVersionTitle());
    infoTitles[2]->setText(texts.hardwareVersionTitle());
}
