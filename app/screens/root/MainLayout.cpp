/*
 * Builds the two panes and the divider once, in the constructor, and publishes the left pane's
 * navigator through NavigatorKeys.
 */
#include "MainLayout.h"

#include "screens/activity/ActivityScreen.h"
#include "screens/free_play/FreePlayScreen.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The class declares column before left, so the column already exists when the navigator takes it
// as its parent.
MainLayout::MainLayout(LocalizationScope& scope, QWidget* parent)
    : QWidget(parent), column(new QWidget(this)), left(new Navigator(column)), line(new QWidget(this))
{
    setObjectName("mainLayout");
    column->setObjectName("tabColumn");
    column->setFixedWidth(tabColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(left);
    left->setObjectName("leftNavigator");
    NavigatorKeys::leftNavigator() = left;
    // The root's activity model is registered here, built at the Activity tab's first read.
    ActivityScreen::provideModel();
    // Pushed after the navigator key and the activity model are set, so both are in place when the
    // tab bar is built.
    left->push(new PageRoute(new TabBarWidget(scope)));

    line->setObjectName("divider");
    line->setFixedWidth(dividerWidth);
    // Without this a plain child widget does not fill its area, and the Window colour set below
    // would not show.
    line->setAutoFillBackground(true);
    QPalette lineColours = line->palette();
    lineColours.setColor(QPalette::Window, dividerColour);
    line->setPalette(lineColours);

    freePlay = new FreePlayScreen(scope, this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(column);
    row->addWidget(line);
    // The sole item with a stretch factor beside two of fixed width: in a window 1000 wide it gets
    // 1000 - 375 - 1 = 624.
    row->addWidget(freePlay, 1);
}
