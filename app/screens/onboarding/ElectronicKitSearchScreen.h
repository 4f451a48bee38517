#pragma once

#include "models/classes/DeviceName.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class OnboardingSheetWidget;
class PresetListBox;

// Chooses a drum-module preset in two levels, maker first, then model. The list is read once per opening,
// sorted; a chosen model goes to the callback and the page closes without waiting for it.
class ElectronicKitSearchScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Chosen = std::function<void(DeviceName)>;

    explicit ElectronicKitSearchScreen(Chosen onChosen, QWidget* parent = nullptr);

    void headerPressed();
    void entryPressed(const QString& entry);

    bool isExpanded() const { return expanded; }
    const std::optional<QString>& chosenManufacturer() const { return manufacturer; }
    const std::vector<DeviceName>& presets() const { return presetList; }
    // The entries listed now (none while collapsed).
    QStringList shownEntries() const;
    PresetListBox* box() const { return listBox; }
    OnboardingSheetWidget* sheet() const { return frame; }

private:
    void rebuild();

    Chosen onChosen;
    bool expanded = false;
    std::optional<QString> manufacturer;
    std::vector<DeviceName> presetList;
    OnboardingSheetWidget* frame = nullptr;
    PresetListBox* listBox = nullptr;
};
