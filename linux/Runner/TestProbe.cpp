/*
 * Lets a client on a local socket query the widgets a running window shows. Each complete line
 * received goes through answer(), which picks widgets with select(), reads them with textOf() and
 * placeInWindow() or asks the paint and event loop watchers, and returns the lines to send back.
 * select() narrows a list of widgets step by step, helped by functions that walk the child tree
 * and test one step against one widget. Everything runs from Qt signals, so no request is answered
 * until the event loop turns.
 */
#include "TestProbe.h"

#include "EventLoopGapWatch.h"
#include "FirstPaintLog.h"
#include "PaintTrace.h"

#include "Interop/TambrixExports.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QScrollArea>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <typeinfo>

namespace {

// In bytes. It bounds both a single read of a line and the unfinished input a client may leave
// waiting.
constexpr qint64 longestRequest = 4096;

// A visible widget can still have no area, so the size counts too. Being covered or scrolled out
// of view does not matter here.
bool shownOnScreen(const QWidget* widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// A step is split at its first equals sign, so the value may contain more of them: "text=a=b"
// compares the text with "a=b". A step without a kind before the sign, or with an unknown kind,
// matches nothing.
bool matchesStep(const QWidget* widget, const QString& step)
{
    const qsizetype equals = step.indexOf('=');
    if (equals <= 0)
        return false;
    const QString kind = step.left(equals);
    const QString value = step.mid(equals + 1);
    if (kind == "name")
        return widget->objectName() == value;
    // inherits() needs a full class name from the inheritance chain, while the type name test
    // accepts any part: "class=Button" finds a QPushButton through its type name only.
    if (kind == "class")
        // Widgets without their own meta-object still carry their class in the type name.
        return widget->inherits(value.toLatin1().constData())
            || QByteArray(typeid(*widget).name()).contains(value.toLatin1());
    if (kind == "text")
        return TestProbe::textOf(widget) == value;
    if (kind == "contains")
        return TestProbe::textOf(widget).contains(value);
    return false;
}

// Walks depth first and notes a parent before its children; "index=" and every use of the first
// match rest on this order. The starting widget itself is not tested.
void collect(QWidget* from, const QString& step, QList<QWidget*>& found)
{
    for (QObject* child : from->children())
    {
        auto* widget = qobject_cast<QWidget*>(child);
        // A hidden widget is skipped with everything below it.
        if (widget == nullptr || !shownOnScreen(widget))
            continue;
        if (matchesStep(widget, step))
            found.append(widget);
        // The walk goes on below a match too, so a matching widget inside another matching one is
        // also found.
        collect(widget, step, found);
    }
}

} // namespace

// The new probe becomes a child of the window, which deletes it; that is why no pointer is kept
// here.
void TestProbe::installFromEnvironment(QWidget* mainWindow)
{
    const QString path = qEnvironmentVariable("TAMBRIX_TEST_PROBE");
    if (!path.isEmpty())
        new TestProbe(mainWindow, path);
}

TestProbe::TestProbe(QWidget* mainWindow, const QString& socketPath)
    : QObject(mainWindow), window(mainWindow), server(new QLocalServer(this)), paints(new FirstPaintLog(this))
    , gaps(new EventLoopGapWatch(this)), trace(new PaintTrace(this))
{
    // Has to come before listen(), which creates the socket with these access rights: only the
    // user running the program may connect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a run that ended abruptly would make listen() fail.
    QLocalServer::removeServer(socketPath);
    if (!server->listen(socketPath))
    {
        qWarning("tambrix: the test probe cannot listen: %s", qPrintable(server->errorString()));
        return;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QLocalSocket* socket = server->nextPendingConnection())
            serve(socket);
    });
}

void TestProbe::serve(QLocalSocket* socket)
{
    // Without this a closed connection's socket would stay until the server is destroyed.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // readyRead only says that bytes came: they may hold several requests or half of one. An
        // unfinished line stays buffered until a later signal completes it.
        while (socket->canReadLine())
        {
            const QString request = QString::fromUtf8(socket->readLine(longestRequest)).trimmed();
            for (const QString& line : answer(request))
                socket->write(line.toUtf8() + '\n');
        }
        // What is left after the loop has no line end yet. A client that keeps sending without one
        // is cut off here instead of filling memory.
        if (socket->bytesAvailable() > longestRequest)
            socket->abort();
    });
}

QStringList TestProbe::answer(const QString& request)
{
    // The command ends at the first space and the rest stays whole, spaces included: "find
    // text=Play now" gives "find" and "text=Play now".
    const QString command = request.section(' ', 0, 0);
    const QString argument = request.section(' ', 1);
    if (command == "find")
    {
        const QList<QWidget*> found = select(window, argument);
        if (found.isEmpty())
            return { "none" };
        QWidget* widget = found.first();
        const QPoint at = placeInWindow(widget);
        // The text goes in last, so a "%1" inside it is not taken for a place to fill, and
        // simplified() keeps the answer on one line.
        return { QString("found %1 %2 %3 %4 %5")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(widget->width())
                     .arg(widget->height())
                     .arg(textOf(widget).simplified()) };
    }
    if (command == "reveal")
    {
        // As a user scrolls to it: every scroll area around the widget brings it into view.
        const QList<QWidget*> found = select(window, argument);
        if (found.isEmpty())
            return { "none" };
        for (QWidget* parent = found.first()->parentWidget(); parent != nullptr; parent = parent->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(parent))
                area->ensureWidgetVisible(found.first(), 0, 0);
        return { "ok" };
    }
    if (command == "property")
    {
        // The property name ends at the next space; what follows is the selector and may hold
        // spaces itself.
        const QString name = argument.section(' ', 0, 0);
        const QList<QWidget*> found = select(window, argument.section(' ', 1));
        // No widget and no such property both end as an invalid variant, so one test covers them.
        const QVariant value = found.isEmpty() ? QVariant() : found.first()->property(name.toLatin1().constData());
        if (!value.isValid())
            return { "none" };
        const QString text =
            value.typeId() == QMetaType::QStringList ? value.toStringList().join(" | ") : value.toString();
        return { "value " + text.simplified() };
    }
    if (command == "count")
        return { QString("count %1").arg(select(window, argument).size()) };
    if (command == "tree")
    {
        QStringList lines;
        // Every widget inherits QWidget, so this step picks all visible ones below the starting
        // windows.
        for (QWidget* widget : select(window, "class=QWidget"))
        {
            const QPoint at = placeInWindow(widget);
            lines.append(QString("%1 %2 %3,%4 %5x%6 %7")
                             .arg(QString::fromLatin1(typeid(*widget).name()), widget->objectName())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(widget->width())
                             .arg(widget->height())
                             .arg(textOf(widget).simplified().left(40)));
        }
        // The number of lines varies, so the lone dot tells the client where the answer ends.
        lines.append(".");
        return lines;
    }
    if (command == "texts")
    {
        QStringList lines;
        for (QWidget* widget : select(window, "class=QWidget"))
            if (const QString text = textOf(widget).simplified(); !text.isEmpty())
                lines.append(text);
        lines.append(".");
        return lines;
    }
    if (command == "menus")
    {
        // The menu bar as the user reads it: each menu's title, then its items' titles indented, one a line.
        QStringList lines;
        if (auto* main = qobject_cast<QMainWindow*>(window))
            for (QAction* menu : main->menuBar()->actions())
            {
                lines.append(menu->text());
                // Only one level is listed: an item that opens a submenu appears by its title
                // alone.
                if (menu->menu() != nullptr)
                    for (QAction* item : menu->menu()->actions())
                        if (!item->isSeparator())
                            lines.append("  " + item->text());
            }
        lines.append(".");
        return lines;
    }
    if (command == "painted")
    {
        const QList<QWidget*> found = select(window, argument);
        // A negative time means "not painted yet" and stands for "no such widget" as well, so both
        // answer "none".
        const qint64 first = found.isEmpty() ? -1 : paints->firstFrameNs(found.first());
        return { first < 0 ? QString("none") : QString("painted %1").arg(first) };
    }
    // The whole argument is the path, so it may contain spaces. The format is PNG whatever the
    // file's ending.
    if (command == "shot")
        return { window->grab().save(argument, "PNG") ? "ok" : "error" };
    if (command == "focus")
    {
        window->raise();
        window->activateWindow();
        return { "ok" };
    }
    // The whole request is compared here, not just the command: "gap" and "gap reset" share their
    // first word and would otherwise end in the same branch.
    if (request == "gap")
        return { QString("gap %1").arg(gaps->longestGapMs(), 0, 'f', 1) };
    if (request == "turned")
        return { QString("turned %1").arg(gaps->latestTurnSinceResetMs(), 0, 'f', 1) };
    if (request == "gap reset")
    {
        gaps->reset();
        return { "ok" };
    }
    if (command == "trace")
    {
        const QList<QWidget*> found = select(window, argument.section(' ', 1));
        if (found.isEmpty())
            return { "none" };
        // The argument holds the property name first, then the selector, as for "property".
        trace->follow(found.first(), argument.section(' ', 0, 0).toLatin1());
        return { "ok" };
    }
    if (request == "traced")
        return trace->take() << ".";
    if (request == "record start")
    {
        prepareRecording();
        startRecording();
        return { "ok" };
    }
    if (request == "record stop")
    {
        stopRecording();
        return { "ok" };
    }
    return { "error unknown request" };
}

// mapTo() needs the target to be an ancestor of the widget, which holds only within the main
// window. Others go through screen coordinates: a widget at 500,300 with the window at 400,250
// gives 100,50. The result is negative for a widget left of or above the window.
QPoint TestProbe::placeInWindow(const QWidget* widget) const
{
    return widget->window() == window ? widget->mapTo(window, QPoint(0, 0))
                                      : widget->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
}

// Each step replaces the scope with what it finds inside it. "class=QScrollArea > text=Play >
// index=1" collects the scroll areas, then the widgets reading "Play" inside them, then keeps the
// second of those. An empty selector is one step that matches nothing, so the result is empty.
QList<QWidget*> TestProbe::select(QWidget* root, const QString& selector)
{
    // The main window first, then the dialogs and prompts open over it.
    QList<QWidget*> scope { root };
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel != root && topLevel->isVisible() && !topLevel->inherits("QMenu"))
            scope.append(topLevel);
    for (const QString& step : selector.split(" > "))
    {
        if (step.trimmed().startsWith("index="))
        {
            // Counts from zero over the matches so far. An index outside them empties the scope,
            // and later steps then find nothing.
            const qsizetype index = step.trimmed().mid(6).toInt();
            scope = index >= 0 && index < scope.size() ? QList<QWidget*> { scope.at(index) } : QList<QWidget*> {};
            continue;
        }
        QList<QWidget*> found;
        for (QWidget* within : scope)
            collect(within, step.trimmed(), found);
        scope = found;
    }
    return scope;
}

QString TestProbe::textOf(const QWidget* widget)
{
    // Wrapped Japanese labels tie the letters of each phrase with invisible word joiners; what the window shows
    // is the text without them.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().remove(QChar(0x2060));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return edit->toPlainText();
    // Other widgets answer through a "text" property; one without it gives an empty string.
    const QVariant text = widget->property("text");
    return text.canConvert<QString>() ? text.toString() : QString();
}
