#pragma once

#include "ProtectedStep.h"
#include "models/enums/PauseDialogType.h"
#include "widgets/playalong/HighwayFrameHooks.h"

#include <QPointer>
#include <QWidget>

class PopupColumn;
class VolumeModel;

// The popup of a paused run: "PAUSED" and the buttons of the run's kind (resume and the mixer for
// performance runs only), or the mixer's rows with "Done". Every button but the mixer's goes through the
// protected step; Exit sends "note_highway_cancelled" before its callback. The caller's callbacks close it.
class PauseDialog : public QWidget
{
    Q_OBJECT
public:
    using Actions = HighwayFrameHooks::PauseActions;
    // Without a mixer (no run page) the popup shows its buttons and listens to nothing.
    PauseDialog(PauseDialogType type, Actions actions, VolumeModel* mixer, QWidget* parent = nullptr);

    bool isBusy() const { return step.isBusy(); }
    bool showsMixer() const { return volumeView; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void protect(std::function<void()> action);
    // Exit, from its button or from Escape.
    void pressExit();

    PauseDialogType type;
    Actions actions;
    QPointer<VolumeModel> mixer;
    PopupColumn* column = nullptr;
    ProtectedStep step { this };
    bool volumeView = false;
};
