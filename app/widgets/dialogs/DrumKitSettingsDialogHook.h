#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// Asks whether a kit setting changed on one kit applies to all kits, with the drum-kit settings dialog in the
// standard dialog route. Each button closes the dialog, then runs its action; a click outside runs neither.
// The task ends when the dialog has closed.
class DrumKitSettingsDialogHook
{
public:
    using Action = std::function<void()>;
    using Show = std::function<QCoro::Task<>(QWidget* context, Action applyToAll, Action onlyThisKit)>;

    static QCoro::Task<> show(QWidget* context, Action applyToAll, Action onlyThisKit);
    // Shows the dialog and tells which button closed it (none when it was closed otherwise).
    enum class Answer { none, applyToAll, onlyThisKit };
    static QCoro::Task<Answer> ask(QWidget* context);
    // Puts a test's recording fake in place; an empty one restores the dialog.
    static void set(Show show);
};
