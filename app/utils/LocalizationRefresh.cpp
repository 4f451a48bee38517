/*
 * Runs a callback when a widget is first shown below a localisation scope and again whenever that
 * scope signals a change. The helper is the widget's child, so filter and connection end with it.
 */
#include "LocalizationRefresh.h"

#include "LocalizationScope.h"

#include <QEvent>
#include <QWidget>

LocalizationRefresh::LocalizationRefresh(QWidget* widget, std::function<void()> refreshTexts)
    : QObject(widget), refresh(std::move(refreshTexts))
{
    widget->installEventFilter(this);
}

void LocalizationRefresh::install(QWidget* widget, std::function<void()> refresh)
{
    new LocalizationRefresh(widget, std::move(refresh));
}

bool LocalizationRefresh::available(const QWidget* widget) { return LocalizationScope::of(widget) != nullptr; }

bool LocalizationRefresh::eventFilter(QObject* watched, QEvent* event)
{
    // A showing without a scope leaves `connected` false, so the next one tries again.
    if (event->type() == QEvent::Show && !connected)
        if (LocalizationScope* scope = LocalizationScope::of(static_cast<QWidget*>(watched)))
        {
            connected = true;
            connect(scope, &LocalizationScope::changed, this, [this] { refresh(); });
            refresh();
        }
    return QObject::eventFilter(watched, event);
}
