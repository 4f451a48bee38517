#pragma once

#include "models/classes/DeviceName.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class ElectronicDrumKitModel;
class ElectronicKitPicture;
class OnboardingBottomWidget;
class OnboardingHelpButton;
class OnboardingSheetWidget;
class QLabel;

// The end of the electronic-kit wizard, and the page shown when a new kit is plugged in later: names the drum
// module that was recognised, shows its picture and leads on to the headphones advice, or into the drum-module
// set-up. The kit it shows is the match at opening, adopted once after a frame when there was none, or what
// the set-up page reports back; later matches do not replace it.
class ElectronicKitConnectedScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit ElectronicKitConnectedScreen(QWidget* parent = nullptr);

    void mainPressed();
    void secondaryPressed();
    // Opens the drum-module set-up; what it reports becomes the kit shown.
    QCoro::Task<> startEKitSettingsScreen();

    const std::optional<DeviceName>& shownKit() const { return kit; }
    void setShownKit(const std::optional<DeviceName>& shown);

    OnboardingSheetWidget* sheet() const { return frame; }
    QLabel* kitNameLabel() const { return kitName; }
    OnboardingBottomWidget* bar() const { return bottomBar; }
    ElectronicKitPicture* picture() const { return kitPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void adoptAfterFrame();
    void leave();
    bool insideFlow() const;
    std::optional<DeviceName> modelMatch() const;

    QPointer<ElectronicDrumKitModel> model;
    std::optional<DeviceName> kit;
    // The kit as of the last rebuild: the buttons act on what they show.
    std::optional<DeviceName> builtKit;
    OnboardingSheetWidget* frame;
    ElectronicKitPicture* kitPicture;
    QLabel* title;
    QLabel* kitName;
    QLabel* connected;
    OnboardingBottomWidget* bottomBar;
    OnboardingHelpButton* help;
};
