#pragma once

#include <QWidget>

struct NoteHighwaySummary;

// The summary's still section strip: every section coloured by whether it was passed, no thumb, no drags.
class SummarySmallScrubberWidget : public QWidget
{
    Q_OBJECT
public:
    // The summary must outlive the strip.
    explicit SummarySmallScrubberWidget(const NoteHighwaySummary& summary, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const NoteHighwaySummary& summary;
};
