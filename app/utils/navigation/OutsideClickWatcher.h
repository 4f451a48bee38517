#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// A popup whose barrier covers only part of the window (the tab column, a page) still closes on a click
// anywhere else in the window: beside that part, on the same layer of the window (a dialog or toast above
// it, or a sheet pushed over the popup's page, takes its own clicks). The press that closes the popup goes
// no further, as one on the barrier.
class OutsideClickWatcher : public QObject
{
public:
    // Watches from now on, until `stop` or until the owner (the popup's own widget) goes. The action tells
    // whether it closed anything; a click that closed nothing goes on as usual.
    OutsideClickWatcher(QObject* owner, QWidget* area, std::function<bool()> onOutsideClick);
    ~OutsideClickWatcher() override;

    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool outside(const QWidget* target) const;

    QPointer<QWidget> area;
    std::function<bool()> onOutsideClick;
    bool watching = false;
};
