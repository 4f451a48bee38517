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
    // The rows stand at the top above a stretch. Aligning the column itself to the top would measure wrapped
    // texts at the column's widest preferred width, fewer lines than shown, and squeeze the rows below them.
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(0);
    content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    outer->addLayout(content);
    outer->addStretch(1);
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
