#pragma once

#include <QPixmap>
#include <QWidget>

#include <optional>

// The pad set-up's note display, 150 points high: the round pad picture with, over its centre, the hit
// picture while no note waits, or the waiting note's number.
class MidiSetupNoteView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int side = 150;

    explicit MidiSetupNoteView(QWidget* parent = nullptr);

    void setPendingNote(std::optional<int> note);
    std::optional<int> pendingNote() const { return pending; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> pending;
    QPixmap pad;
    QPixmap hit;
};
