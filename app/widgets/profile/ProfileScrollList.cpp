#include "ProfileScrollList.h"

#include "utils/ScrollEndListener.h"
#include "widgets/TambrixRefreshIndicator.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ProfileScrollList::ProfileScrollList(Refresh onRefresh, std::function<void()> atEnd, QWidget* parent) : QWidget(parent)
{
    area = new QScrollArea;
    area->setObjectName(QStringLiteral("profileScrollList"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    auto* body = new QWidget;
    content = new QVBoxLayout(body);
    content->setContentsMargins(16, 16, 16, 16);
    content->setSpacing(0);
    content->setAlignment(Qt::AlignTop);
    area->setWidget(body);
    endListener = new ScrollEndListener(area, std::move(atEnd));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (onRefresh)
    {
        refresher = new TambrixRefreshIndicator(area, std::move(onRefresh), Qt::Vertical, false, this);
        layout->addWidget(refresher);
    }
    else
        layout->addWidget(area);
}

void ProfileScrollList::scrollToEnd()
{
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

void ProfileScrollList::checkEnd() { endListener->check(); }
