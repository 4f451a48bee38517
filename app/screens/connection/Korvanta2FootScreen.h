#pragma once

#include "models/enums/PedalAssignmentDirection.h"
#include "models/enums/PedalAssignmentItem.h"
#include "models/enums/PedalHeelPosition.h"
#include "models/enums/PedalPlayingStyle.h"
#include "utils/painters/LottiePainter.h"
#include "widgets/hardware/Korvanta2SettingsPage.h"

class DrumKitModel;
class FirmwareModel;
class HeelPositionRow;
class PedalAssignmentRow;
class PedalPlayingStyleRow;
class QLabel;
class QScrollArea;

// The foot sensors' settings: after the foot animation, the heel animation follows the chosen heel position
// above a card with the heel position, the playing style and, when the relay's firmware supports it, which
// drum each pedal plays. Every choice goes to the drum-kit model at once; the card shows only the model's
// state. Done or a back request runs the heel animation back (when the heel is up), then the foot animation,
// before the page closes.
class Korvanta2FootScreen : public Korvanta2SettingsPage
{
    Q_OBJECT
public:
    static constexpr int footMs = 1700;
    static constexpr int heelMs = 750;
    static inline const QString heelAsset = QStringLiteral("assets/images/hardware/korvanta-heel.zip");
    static inline const QString footAsset = QStringLiteral("assets/images/hardware/korvanta-foot.zip");

    // The hub's animations, heel first and foot last; an empty list makes the page load them itself. The models
    // are the shared ones when none are given.
    explicit Korvanta2FootScreen(std::vector<LottieLoader::Composition> animations, DrumKitModel* drumKit = nullptr,
        FirmwareModel* firmware = nullptr, QWidget* parent = nullptr);
    ~Korvanta2FootScreen() override;

    bool heelShown() const { return showingHeel; }
    const Tween& footController() const { return *foot; }
    const Tween& heelController() const { return *heel; }
    HeelPositionRow* heelRow() const { return heelPositionRow; }
    PedalPlayingStyleRow* styleRow() const { return playingStyleRow; }
    // None while the relay does not support assignments.
    PedalAssignmentRow* assignmentRow(PedalAssignmentDirection pedal) const;
    QWidget* card() const;

protected:
    void startClosing() override;
    void refreshTexts(const AppLocalizations& texts) override;
    void paintCanvas(QPainter& painter) override;
    void placeControls(QRect area) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void chooseHeel(PedalHeelPosition position);
    void chooseStyle(PedalPlayingStyle style);
    void chooseAssignment(PedalAssignmentItem item, PedalAssignmentDirection pedal);
    void onFootStatus();
    void onHeelStatus();

    DrumKitModel* drumKit = nullptr;
    FirmwareModel* firmware = nullptr;
    Tween* foot = nullptr;
    Tween* heel = nullptr;
    LottiePainter heelPainter;
    LottiePainter footPainter;
    bool showingHeel = false;
    bool preloaded = false;
    QScrollArea* scroll = nullptr;
    QLabel* kickTitle = nullptr;
    HeelPositionRow* heelPositionRow = nullptr;
    PedalPlayingStyleRow* playingStyleRow = nullptr;
    QWidget* assignmentSection = nullptr;
    PedalAssignmentRow* leftRow = nullptr;
    PedalAssignmentRow* rightRow = nullptr;
};
