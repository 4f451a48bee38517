#pragma once

#include <QObject>

#include <functional>

class QAbstractScrollArea;

// Calls back whenever a vertical list stands at or beyond the end of its scroll range: after a scroll and
// after its content changes size, so a list shorter than its page asks for more as well. The callback
// decides whether anything more is fetched.
class ScrollEndListener : public QObject
{
    Q_OBJECT
public:
    ScrollEndListener(QAbstractScrollArea* area, std::function<void()> atEnd);

    void check();

private:
    QAbstractScrollArea* area;
    std::function<void()> atEnd;
};
