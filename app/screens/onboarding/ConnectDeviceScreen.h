#pragma once

#include "models/enums/connection/SensorsType.h"
#include "utils/LocalizationHelperStateful.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class OnboardingBackButton;
class OnboardingSheetWidget;
class PageScaffold;
class SensorsTarget;

// The device choice: play without a device or with an electronic kit; moves on by itself when an electronic
// kit or a second-generation sensor appears, and summarises what is listed otherwise. Never closed by a back
// request: during a replay that returns to the main layout, on a first run it closes the application.
class ConnectDeviceScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit ConnectDeviceScreen(QWidget* parent = nullptr);

    OnboardingSheetWidget* sheet() const { return frame; }
    bool movedOn() const { return moved; }
    // The replay's back button (none on a first run).
    OnboardingBackButton* backButton() const { return back; }

    void noDevicePressed();
    void electronicKitPressed();
    void summaryMainPressed();
    void summarySecondaryPressed();

private:
    void showElectronicDrumKitScreen();
    void rebuild();
    void backPressed();
    bool stillShown() const;
    qint64 seconds() const;
    bool insideFlow() const;
    // What the page's look is made from: how many inputs are listed and of which kind.
    std::pair<int, std::optional<SensorsType>> listedInputs() const;

    QPointer<SensorsTarget> sensors;
    std::optional<std::pair<int, std::optional<SensorsType>>> shownInputs;
    bool moved = false;
    qint64 createdMs;
    PageScaffold* scaffold;
    QWidget* body;
    OnboardingSheetWidget* frame = nullptr;
    OnboardingBackButton* back = nullptr;
};
