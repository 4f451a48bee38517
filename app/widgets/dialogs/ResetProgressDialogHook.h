#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// Asks whether to reset the current score with the dialogs' confirmation (its reset button closes it, logs the
// reset and runs the action; cancel, a click outside or Escape only close it). The task ends when the dialog
// has closed.
class ResetProgressDialogHook
{
public:
    using Action = std::function<void()>;
    using Show = std::function<QCoro::Task<>(QWidget* context, Action reset)>;

    static QCoro::Task<> show(QWidget* context, Action reset);
    // Puts a test's recording fake in place of the dialog; an empty one restores the dialog.
    static void set(Show show);
};
