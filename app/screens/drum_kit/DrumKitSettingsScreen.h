#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class DrumKitModel;
class PageScaffold;
class ProfileWidget;
class QLabel;

// Which inputs are listed, as far as the kit settings care: twist gestures exist only on first-generation
// motion sensors.
struct ListedSensorKinds
{
    bool anyListed = false;
    bool secondGenerationListed = false;
    bool onlyElectronicKits = false;

    bool firstGenerationSensorListed() const { return anyListed && !secondGenerationListed && !onlyElectronicKits; }

    // What the shared sensors model lists now; nothing while it does not exist.
    static ListedSensorKinds current();
};

// The kit settings: the handedness of the selected kit and, with a first-generation sensor, its twist
// gestures, each opening its own page. Opened as a modal page from the kit chooser.
class DrumKitSettingsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    // The listed inputs decide once, when the page is built, whether the twist gesture row is shown.
    DrumKitSettingsScreen(DrumKitModel& model, ListedSensorKinds sensors, QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return page; }
    ProfileWidget* handednessRow() const { return handedness; }
    // None when the listed inputs have no twist gestures.
    ProfileWidget* twistGestureRow() const { return twistGesture; }
    QLabel* handednessValue() const { return handednessText; }

    void refresh();

private:
    DrumKitModel& model;
    PageScaffold* page = nullptr;
    ProfileWidget* handedness = nullptr;
    QLabel* handednessText = nullptr;
    ProfileWidget* twistGesture = nullptr;
};
