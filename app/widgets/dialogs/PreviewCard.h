#pragma once

#include "SamplePreview.h"

#include <QWidget>

class SamplePlayerRow;
class TutorialCard;

// A preview card over the window's bottom: a white card (title, "Done", an optional text) with its orange
// strip and the sample player row. Closing the card ends its preview (a playing sample stops, a start not yet
// made is dropped).
class PreviewCard : public QWidget
{
    Q_OBJECT
public:
    struct Content
    {
        QString title {};
        QString text {};
        QMargins margins { 32, 32, 32, 32 };
    };

    PreviewCard(const Content& content, SampleModel& model, TambrixInteropSender& sender, SamplePreview::Fetch fetch);
    ~PreviewCard() override;

    TutorialCard* card() const { return cardWidget; }
    SamplePlayerRow* player() const { return playerRow; }
    SamplePreview& preview() const { return *samplePreview; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    TutorialCard* cardWidget = nullptr;
    SamplePlayerRow* playerRow = nullptr;
    SamplePreview* samplePreview = nullptr;
};
