#include "ElectronicKitPlaceholderPage.h"

#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"

#include <QLabel>
#include <QVBoxLayout>

ElectronicKitPlaceholderPage::ElectronicKitPlaceholderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("electronicKitConnectedPlaceholder");
    const QString title = AppLocalization::instance().connectionEkit();

    auto* label = new QLabel(title);
    label->setObjectName("electronicKitConnectedPlaceholderTitle");
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Theme::text(Theme::TextRole::titleMedium).font());

    PageScaffold::Options options;
    options.title = title;
    options.leadingStyle = TopBarStyle::close;
    options.backgroundColor = Theme::surface;
    options.child = label;
    frame = new PageScaffold(std::move(options), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}
