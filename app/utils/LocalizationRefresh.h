#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Pages are built before they are placed below the window's text catalogue, so they read their texts
// once they are shown there: this calls `refresh` at the widget's first showing below a catalogue and
// again after every change of language.
class LocalizationRefresh : public QObject
{
public:
    static void install(QWidget* widget, std::function<void()> refresh);
    // True once the widget lies below a catalogue, so a refresh may read texts.
    static bool available(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LocalizationRefresh(QWidget* widget, std::function<void()> refresh);

    std::function<void()> refresh;
    bool connected = false;
};
