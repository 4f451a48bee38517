#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/enums/CongratsType.h"
#include "models/run/Midi.h"
#include "widgets/animation/Tween.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class AppLocalizations;
class GuidedPracticeModel;
class PlayAlongModel;

// The full-screen congratulation of guided practice when a part is passed: a dim scrim fading in and, growing
// with an elastic swing, the upper-cased title, the body, a check mark and the progress through the parts
// ("3/7"). Its texts are one of ten pairs picked at random when it appears; it has no controls and lets taps
// through. The run screen puts it on the overlay layer and takes it away.
class CongratsOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int entryMs = 500;
    static constexpr int scrimAlpha = 115;
    static inline const QString checkmarkAsset = QStringLiteral("assets/images/highway/checkmark.png");

    // Draws a whole number from 1 to 10, each equally likely.
    using RandomIndex = std::function<int()>;

    // No random source: the process's generator.
    CongratsOverlay(GuidedPracticeModel& guidedPractice, PlayAlongModel& playAlongModel, RandomIndex random = {},
        QWidget* parent = nullptr);

    // The flavour for the remaining parts (the first is the one practised) and the chosen-parts flag; none
    // when there is no part left to judge. `marker` finds a part's marker note.
    static std::optional<CongratsType> congratsType(const std::vector<ChapterLoop>& remaining, bool chosenParts,
        const std::function<std::optional<Midi>(int note, int velocity)>& marker);
    // The title and body of pair `index` (1 to 10) of a flavour; fill has nine pairs, none always pair 10 of
    // the final song's.
    static std::pair<QString, QString> texts(std::optional<CongratsType> type, int index, const AppLocalizations& catalogue);
    static QString progressText(int partIndex, int partCount);

    int selectedIndex() const { return index; }
    std::optional<CongratsType> type() const;
    QString title() const;
    QString body() const;
    QString progress() const;
    double fadeValue() const;
    double scaleValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<PlayAlongModel> run;
    GuidedPracticeModel& guided;
    int index = 1;
    Tween controller { entryMs };
    QPixmap checkmark;
};
