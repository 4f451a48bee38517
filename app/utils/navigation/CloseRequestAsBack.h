#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// On the first pages of the onboarding flow the window's close request counts as the platform's back request:
// while the page is on top of its navigator, `shouldClose` decides: true lets the window close (the
// application quits), false keeps it open after the page has run its own back action.
class CloseRequestAsBack : public QObject
{
public:
    // Watches the page's window from the page's first showing on; goes with the page.
    static void install(QWidget* page, std::function<bool()> shouldClose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CloseRequestAsBack(QWidget* page, std::function<bool()> shouldClose);
    bool onTop() const;

    QPointer<QWidget> page;
    QPointer<QWidget> watchedWindow;
    std::function<bool()> shouldClose;
};
