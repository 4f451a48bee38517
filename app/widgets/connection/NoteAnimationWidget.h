#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class NotesTarget;
class Tween;

// One device's hit indicator: a hit from that device reveals the lit note from the left, as far as its
// velocity goes, holds it 150 ms and lets it fade back.
class NoteAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int forwardMs = 50;
    static constexpr int holdMs = 150;
    static constexpr int noVelocity = 90;

    // The notes model may be none (the shared one is used then, when there is one).
    explicit NoteAnimationWidget(QString deviceId, NotesTarget* notes = nullptr, QWidget* parent = nullptr);
    ~NoteAnimationWidget() override;

    double value() const;
    int reverseDurationMs() const { return reverseMs; }
    QSize sizeHint() const override { return { 40, 20 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void noteChanged();
    void openFinished();

    QString deviceId;
    QPointer<NotesTarget> notes;
    Tween* animation;
    int reverseMs = 500;
    double openedTo = 0; // where the last forward run ended; the hold checks the value is still there
    bool opening = false;
    bool disposed = false;
    QPixmap base;
    QPixmap hit;
};
