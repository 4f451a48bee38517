#pragma once

#include "models/classes/DeviceName.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class SettingsButton;

// The drum-module set-up: which mapping the connected kit plays (a preset, the user's own MIDI set-up or
// none), with choosing a preset, contacting support, creating or editing the own set-up and removing it.
// Keeps no state: the rows follow the sensors model and the matched kit, and every change of the mapping is
// reported through the change callback.
class ElectronicKitSettingsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Change = std::function<void(std::optional<DeviceName>)>;

    explicit ElectronicKitSettingsScreen(Change onChange, QWidget* parent = nullptr);

    bool hasOwnSetup() const;
    // The rows' actions.
    QCoro::Task<> choosePreset();
    QCoro::Task<> editSetup();
    QCoro::Task<> removeSetup();
    // What the search page's choice and the pad set-up's save do.
    void presetChosen(const DeviceName& preset);
    void setupSaved(const DeviceName& setup);
    void removeConfirmed();

    SettingsButton* presetRow() const { return preset; }
    SettingsButton* setupRow() const { return setup; }
    SettingsButton* removeRow() const { return remove; }
    SettingsButton* supportRow() const { return support; }

private:
    void rebuild();

    Change onChange;
    QVBoxLayout* rowsLayout = nullptr;
    QWidget* rows = nullptr;
    SettingsButton* preset = nullptr;
    SettingsButton* setup = nullptr;
    SettingsButton* remove = nullptr;
    SettingsButton* support = nullptr;
};
