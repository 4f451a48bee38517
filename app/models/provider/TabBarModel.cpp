/*
 * Notifies on every call, even when the tab is already selected.
 */
#include "TabBarModel.h"

void TabBarModel::changeSelectedTabBar(int index)
{
    selected = index;
    emit changed();
}
