#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// Asks whether to reset the current score. The dialog itself is the dialogs' own view and takes this place once
// it exists (its reset button closes it, logs the reset and runs the action; cancel only closes it). Until
// then a plain stand-in with the same texts and buttons shows. The task ends when the dialog has closed.
class ResetProgressDialogHook
{
public:
    using Action = std::function<void()>;
    using Show = std::function<QCoro::Task<>(QWidget* context, Action reset)>;

    static QCoro::Task<> show(QWidget* context, Action reset);
    // Puts a view (or a test's recording fake) in place; an empty one restores the stand-in.
    static void set(Show show);
};
