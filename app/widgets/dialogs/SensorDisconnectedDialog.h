#pragma once

#include "ProtectedStep.h"
#include "widgets/playalong/HighwayFrameHooks.h"

#include <QPointer>
#include <QWidget>

class PopupColumn;

// The popup shown when a sensor drops out during a run: Settings, Resume and Quit, each through the protected
// step; Quit sends "note_highway_cancelled" before its callback. The caller's callbacks close it.
class SensorDisconnectedDialog : public QWidget
{
    Q_OBJECT
public:
    using Actions = HighwayFrameHooks::DisconnectActions;

    // `playback` is the run's playback model, followed while shown; none without a run page.
    SensorDisconnectedDialog(Actions actions, QObject* playback, QWidget* parent = nullptr);

    bool isBusy() const { return step.isBusy(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();

    Actions actions;
    QPointer<QObject> playback;
    PopupColumn* column = nullptr;
    ProtectedStep step { this };
};
