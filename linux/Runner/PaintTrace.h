#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// Test-only, beside the test probe: follows one widget's paints, noting for each the moment it was painted
// (steady clock), a property of the widget read then and the bounds of the painted region, so a benchmark
// can tell how often a view was drawn, how much of it, and what it showed in each frame (a cursor's place,
// say). Reads the paint events only.
class PaintTrace : public QObject
{
public:
    explicit PaintTrace(QObject* parent);

    // Starts afresh on this widget; what was noted before is dropped.
    void follow(QWidget* widget, const QByteArray& property);
    // "NS VALUE X,Y,WxH" per paint since the last call, oldest first; they are dropped from the trace.
    QStringList take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> followed;
    QByteArray propertyName;
    QStringList paints;
};
