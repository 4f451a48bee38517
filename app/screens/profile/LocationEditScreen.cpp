#include "LocationEditScreen.h"

#include "utils/LocalizationRefresh.h"
#include "widgets/PageScaffold.h"

#include <QScrollArea>
#include <QVBoxLayout>

LocationEditScreen::LocationEditScreen(LocationEditWidget::Services services, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("locationEditScreen"));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A vertical scroll view: the rows follow the page's width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's background shows through. A style sheet here would also reach the city field, whose line edit
    // then paints its own white box inside the grey row.
    scroll->viewport()->setAutoFillBackground(false);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 0, 16, 0);
    edit = new LocationEditWidget(std::move(services), inner);
    column->addWidget(edit);
    scroll->setWidget(inner);
    frame = new PageScaffold({ .heroTag = QStringLiteral("profile"), .child = scroll }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void LocationEditScreen::refresh()
{
    if (LocalizationRefresh::available(this))
        frame->setTitle(localizations().locationTitle());
}
