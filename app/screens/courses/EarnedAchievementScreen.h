#pragma once

#include "models/database/Chapter.h"
#include "models/enums/ChapterLevel.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <optional>

class DrumHeadWidget;
class DrumKeysWidget;
class StyledText;

// The full-window announcement of one reward after a run: rods (with their count), drum keys, or the
// chapter's custom drum head; the tutorial course names the level it completed instead.
class EarnedAchievementScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    struct Inputs
    {
        Chapter chapter;
        int courseKeys = 0; // the course's keys before the run
        int chapterIndex = 0;
        std::optional<int> newTensionRods;
        std::optional<int> newDrumKeys;
        std::optional<ChapterLevel> tutorialLevel;
    };

    explicit EarnedAchievementScreen(Inputs inputs, QWidget* parent = nullptr);

    QString getDescriptionText() const;
    QString heroTag() const { return QStringLiteral("drum-head-%1").arg(inputs.chapterIndex); }
    DrumHeadWidget* drumHead() const { return head; }
    DrumKeysWidget* drumKeys() const { return keys; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Inputs inputs;
    StyledText* description = nullptr;
    DrumHeadWidget* head = nullptr;
    DrumKeysWidget* keys = nullptr;
};
