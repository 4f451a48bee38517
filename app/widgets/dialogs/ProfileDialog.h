#pragma once

#include "models/enums/ProfileDialogAction.h"

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <functional>
#include <vector>

class ActionSheet;
class QObject;
class QWidget;

// The action sheet of another user's profile: report, block or unblock, mute or unmute, share. Block and mute
// ask first with their confirmation; unblock and unmute act at once; share does nothing; report opens the
// support contact. The sheet stays open and follows the social graph: its entries are read again whenever
// the graph notifies.
class ProfileDialog
{
public:
    struct Inputs
    {
        QString name {};
        // The profile's entries as the social graph gives them now.
        std::function<std::vector<ProfileDialogAction>()> entries {};
        // Notifies with changed() when the graph changes; none: the entries are read once.
        QObject* followModel = nullptr;
        // The social graph's answer to a chosen (and confirmed) action.
        std::function<void(ProfileDialogAction)> handle {};
        std::function<void()> report {};
    };

    static ActionSheet* create(Inputs inputs);
    // Opens the sheet as a modal bottom sheet on the context's navigator; completes when it has closed.
    static QCoro::Task<> show(QWidget* context, Inputs inputs);
};
