#pragma once

#include "models/run/Midi.h"
#include "widgets/scrubber/BigScrubberWidget.h"

#include <QWidget>

#include <functional>
#include <optional>

class SummaryPanel;
class SummarySmallScrubberWidget;
class TambrixButton;
struct NoteHighwaySummary;

// The section panel: closed it shows the song's sections as the still strip, open the section tiles, where
// the learner picks one section and can start a practice run of exactly that section.
class SummarySectionWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int collapsedHeight = 16;
    static constexpr int openHeight = 48;
    static constexpr int selectedHeight = 144;
    static constexpr int gapBelow = 32;

    // The summary must outlive the panel.
    SummarySectionWidget(const NoteHighwaySummary& summary, std::function<void(const Midi&)> onPractice,
        QWidget* parent = nullptr);

    SummaryPanel* panel() const { return card; }
    const std::optional<Midi>& selectedSection() const { return selected; }
    // The body's height for the state, the gap below it included.
    int targetHeight() const;
    BigScrubberWidget* bigStrip() const { return big; }
    SummarySmallScrubberWidget* smallStrip() const { return small; }
    TambrixButton* practiceButton() const { return practice; }
    void sectionTapped(const Midi& marker);

private:
    void refresh(bool animate);
    BigScrubberWidget::Inputs stripInputs();

    const NoteHighwaySummary& summary;
    std::function<void(const Midi&)> onPractice;
    std::optional<Midi> selected;
    SummaryPanel* card;
    SummarySmallScrubberWidget* small;
    BigScrubberWidget* big;
    TambrixButton* practice;
};
