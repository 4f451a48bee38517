#pragma once

#include "utils/LocalizationHelperStateful.h"
#include "widgets/RoundedTopPanel.h"


class QLabel;
class QVBoxLayout;
class TambrixButton;

// The panel of the sensor hub's bottom sheets: rounded top corners on the page background, a title, the
// sheet's own rows, and a 220-point "Close" button that closes the sheet.
class SensorSheetPanel : public RoundedTopPanel, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit SensorSheetPanel(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title; }
    TambrixButton* closeButton() const { return close; }

protected:
    // Where the sheet's rows go, between the title and the close button.
    QVBoxLayout* rows() const { return rowColumn; }
    // Reads the texts once the panel is below the catalogue, and again after a change of language.
    virtual void refreshTexts(const AppLocalizations& texts) = 0;
    void installRefresh();

private:
    QLabel* title = nullptr;
    QVBoxLayout* rowColumn = nullptr;
    TambrixButton* close = nullptr;
};
