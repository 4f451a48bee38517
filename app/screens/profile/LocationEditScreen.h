#pragma once

#include "utils/LocalizationHelperStateful.h"
#include "widgets/location/LocationEditWidget.h"

#include <QWidget>

class PageScaffold;

// The location editor on a page of its own, opened from the profile editing page.
class LocationEditScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit LocationEditScreen(LocationEditWidget::Services services = {}, QWidget* parent = nullptr);

    void refresh();

    PageScaffold* scaffold() const { return frame; }
    LocationEditWidget* editor() const { return edit; }

private:
    PageScaffold* frame;
    LocationEditWidget* edit;
};
