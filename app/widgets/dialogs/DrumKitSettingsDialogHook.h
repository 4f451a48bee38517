#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// Asks whether a kit setting changed on one kit applies to all kits. The dialog with its two buttons is the
// dialogs' own view; it takes this place once it exists. Until then a plain stand-in with the same texts
// and buttons shows. Each button closes the dialog, then runs its action; the task ends when it closed.
class DrumKitSettingsDialogHook
{
public:
    using Action = std::function<void()>;
    using Show = std::function<QCoro::Task<>(QWidget* context, Action applyToAll, Action onlyThisKit)>;

    static QCoro::Task<> show(QWidget* context, Action applyToAll, Action onlyThisKit);
    // Shows the dialog and tells which button closed it (none when it was closed otherwise).
    enum class Answer { none, applyToAll, onlyThisKit };
    static QCoro::Task<Answer> ask(QWidget* context);
    // Puts a view (or a test's recording fake) in place; an empty one restores the stand-in.
    static void set(Show show);
};
