#pragma once

#include "models/enums/HapticsType.h"
#include "utils/painters/LottiePainter.h"
#include "widgets/hardware/Korvanta2SettingsPage.h"

class DrumKitModel;
class HapticsKnob;
class QLabel;

// The vibration strength of the second-generation sticks: a drumstick animation that zooms in slightly, then
// a knob that steps off → low → medium → high → off on each tap, playing the new level's vibration, giving
// the matching impact and handing the level to the drum-kit model. Done or a back request runs the animation
// back before the page closes.
class Korvanta2HapticsScreen : public Korvanta2SettingsPage
{
    Q_OBJECT
public:
    static constexpr int introMs = 1700;
    static constexpr int vibrationMs = 750;
    static constexpr int knobFullRangeMs = 300;
    static inline const QString asset = QStringLiteral("assets/images/hardware/korvanta-haptics.zip");

    // The model is the shared drum-kit model when none is given; without one the knob shows medium and sends
    // nothing.
    explicit Korvanta2HapticsScreen(LottieLoader::Composition intro, DrumKitModel* model = nullptr, QWidget* parent = nullptr);
    ~Korvanta2HapticsScreen() override;

    // The stage's zoom at the intro's value t, for a box scaled to width a.
    static double zoom(double t, double a);
    // The knob's target: the level's index / 4 (unset counts as medium).
    static double knobTarget(std::optional<HapticsType> level);

    HapticsKnob* knob() const { return dial; }
    const Tween& knobPosition() const { return *knobController; }
    const Tween& introController() const { return *hapticsController; }
    const Tween& vibrationController() const { return *vibration; }
    bool showsVibration() const { return vibrationPainter.composition() != nullptr; }

protected:
    void startClosing() override;
    void refreshTexts(const AppLocalizations& texts) override;
    void paintCanvas(QPainter& painter) override;

private:
    void tap();
    void moveKnob(double target);
    void refresh();
    void onIntroStatus();
    void onVibrationStatus();

    DrumKitModel* model = nullptr;
    Tween* hapticsController = nullptr;
    Tween* vibration = nullptr;
    Tween* knobController = nullptr;
    LottiePainter introPainter;
    LottiePainter vibrationPainter;
    HapticsKnob* dial = nullptr;
    QLabel* intensity = nullptr;
    double knobHeading = -1;
    int vibrationLoad = 0; // the latest tap's load; an older one that finishes late is dropped
};
