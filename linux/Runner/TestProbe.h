#pragma once

#include <QObject>
#include <QStringList>

class EventLoopGapWatch;
class FirstPaintLog;
class PaintTrace;
class QLocalServer;
class QLocalSocket;
class QWidget;

// Test-only: with TAMBRIX_TEST_PROBE set to a socket path, the end-to-end tests ask the running program what
// its window shows and switch the engine's recorder, one line per request and one answer per request. The
// tests press keys and click through the X server like a user; this only reads. Without the variable
// nothing listens.
//   find SELECTOR    -> "found X Y W H" (in the main window) and the widget's text, or "none"
//   reveal SELECTOR  -> the scroll areas around the widget scroll it into view, "ok" or "none"
//   count SELECTOR   -> "count N", how many visible widgets it picks
//   property NAME SELECTOR -> "value TEXT", the named property of the first widget it picks as one line
//                       (a list's items joined by " | "), or "none" when no widget or no such property
//   tree             -> every visible widget: type, name, place, size and text, then "."
//   texts            -> every visible text, one per line, then "."
//   shot PATH        -> writes the window's picture as PNG, "ok" or "error"
//   record start     -> a fresh recording of the engine's output starts, "ok"
//   record stop      -> "ok"; the finished file is the newest Recording*.wav in the documents folder
//   focus            -> the main window is raised and active, "ok"
//   painted SELECTOR -> "painted NS": when the first frame that painted the widget (or a widget inside it)
//                       had been drawn, in nanoseconds of the steady clock; "none" before
//   gap              -> "gap MS", the longest time the event loop went without a turn since the last reset
//   gap reset        -> "ok"
//   turned           -> "turned MS", how long after the last gap reset the event loop last turned; -1 when
//                       it has not turned since
//   trace NAME SELECTOR -> follows the first widget the selector picks: each of its paints from now on is
//                       noted with the named property read then; "ok" or "none"
//   traced           -> "NS VALUE X,Y,WxH" per paint noted since the last "traced" (steady clock, the
//                       painted region's bounds), then "."
// A selector is one or more steps joined by " > ", each "name=…", "class=…", "text=…" or "contains=…";
// a later step looks only inside the widgets the earlier ones found; "index=N" keeps the Nth of them.
class TestProbe : public QObject
{
public:
    static void installFromEnvironment(QWidget* mainWindow);

    // The widgets that a selector picks, in child order (visible ones only): the window's, then those of the
    // dialogs open over it.
    static QList<QWidget*> select(QWidget* root, const QString& selector);
    // The text a user reads on the widget: a label's, a button's, an edit's, or a "text" property.
    static QString textOf(const QWidget* widget);

private:
    TestProbe(QWidget* mainWindow, const QString& socketPath);
    void serve(QLocalSocket* socket);
    QStringList answer(const QString& request);
    // Where the widget is in the main window's coordinates, also for a widget of another top-level window.
    QPoint placeInWindow(const QWidget* widget) const;

    QWidget* window;
    QLocalServer* server;
    FirstPaintLog* paints;
    EventLoopGapWatch* gaps;
    PaintTrace* trace;
};
