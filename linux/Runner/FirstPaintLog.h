#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Test-only, beside the test probe: notes for every widget the moment the first frame it was painted in
// had been drawn (the turn of the event loop after its first paint event), on the steady clock, so a test
// process can set it against the moment it started the program. Reads the paint events only.
class FirstPaintLog : public QObject
{
public:
    explicit FirstPaintLog(QObject* parent);

    // Nanoseconds of std::chrono::steady_clock at the end of the first frame that painted the widget or one
    // of its descendants; -1 while none has been painted.
    qint64 firstFrameNs(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frameDrawn();

    QHash<const QObject*, qint64> stamps;
    // Painted in the frame being drawn; a widget may go away before the frame is done.
    QHash<const QObject*, QPointer<QObject>> paintedThisFrame;
};
