#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class AppearanceButton;
class AppearanceModel;
class PageScaffold;
class QLabel;
class ThemeColorGrid;

// The look of the play-along screens: the light or dark appearance as two preview cards and the accent
// colour as a grid of circles. Every choice goes straight into the appearance model, which stores it; the
// page redraws from the model.
class AppearanceScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit AppearanceScreen(AppearanceModel& model, QWidget* parent = nullptr);
    // The page on the application's shared model; none while that model is not there.
    static AppearanceScreen* build(QWidget* parent = nullptr);

    AppearanceButton* card(int index) const { return index == 0 ? lightCard : darkCard; }
    ThemeColorGrid* colorGrid() const { return grid; }

private:
    void refresh();

    AppearanceModel& model;
    PageScaffold* page = nullptr;
    AppearanceButton* lightCard = nullptr;
    AppearanceButton* darkCard = nullptr;
    QLabel* themeTitle = nullptr;
    ThemeColorGrid* grid = nullptr;
};
