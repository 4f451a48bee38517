/*
 * Shows one row with a localized title on the left and the joined firmware versions on the right.
 * The constructor reads the versions from the shared firmware model; refreshTexts sets the two
 * titles and leaves the versions alone, so a version reported while the sheet is open does not
 * appear in it.
 */
#include "DeviceInfoSheet.h"

#include "models/provider/FirmwareModel.h"
#include "models/provider/SharedModels.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/PopupColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DeviceInfoSheet::DeviceInfoSheet(QWidget* parent) : SensorSheetPanel(parent)
{
    setObjectName(QStringLiteral("deviceInfoSheet"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 8);
    rowTitle = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, this);
    versions = PopupColumn::styledLabel(versionsText(), Theme::TextRole::bodyMedium, this);
    versions->setObjectName(QStringLiteral("firmwareVersions"));
    versions->setTextFormat(Qt::PlainText);
    versions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(rowTitle);
    row->addWidget(versions, 1);
    rows()->addLayout(row);
    installRefresh();
}

QString DeviceInfoSheet::versionsText()
{
    const FirmwareModel* firmware = SharedModels::find<FirmwareModel>();
    if (firmware == nullptr)
        return QStringLiteral("?-?-?-?");
    // The order is fixed, sensor pair before relay pair: versions 12, 3, 7 and 2 give "12-3-7-2".
    return QStringList { firmware->sensorAppVersion(), firmware->sensorBootVersion(), firmware->relayAppVersion(),
        firmware->relayBootVersion() }
        .join(QLatin1Char('-'));
}

void DeviceInfoSheet::refreshTexts(const AppLocalizations& texts)
{
    titleLabel()->setText(texts.deviceInformationTitle());
    rowTitle->setText(texts.firmwareVersionTitle());
}
