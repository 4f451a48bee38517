/*
 * Passes the shared placeholder page a fixed name and the localized electronic-kit text, looked up
 * at construction.
 */
#include "ElectronicKitPlaceholderPage.h"

#include "utils/AppLocalization.h"

ElectronicKitPlaceholderPage::ElectronicKitPlaceholderPage(QWidget* parent)
    : TitledPlaceholderPage(QStringLiteral("electronicKitConnectedPlaceholder"), AppLocalization::instance().connectionEkit(),
          parent)
{
}
