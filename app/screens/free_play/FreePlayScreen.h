#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Clock;
class LocalizationScope;
class ConnectionButtonWidget;
class NotesTarget;
class QLabel;
class Scheduler;
class WakeLockHandler;

// The right-hand pane of the main window: the selected kit's name, the playable kit with its load state and
// the connection button. It keeps the display awake while the learner plays.
class FreePlayScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int topGap = 42;
    static constexpr int titleBandHeight = 72;
    static constexpr int titleMargin = 92;
    static constexpr qreal maxKitWidth = 750;
    static constexpr qreal kitBaseWidth = 455;
    // The tab column and the divider beside the pane.
    static constexpr int columnAndDivider = 376;

    // Opens the connection screens (or the onboarding device choice) from the button; `home` is whether the
    // home tab is selected. Filled by the connection screens' presenter.
    using StartConnectionFlow = std::function<void(QWidget* button, bool home)>;
    static StartConnectionFlow& startConnectionFlow();

    struct Options
    {
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        WakeLockHandler* wakeLock = nullptr;
    };

    explicit FreePlayScreen(LocalizationScope& scope, QWidget* parent = nullptr);
    FreePlayScreen(LocalizationScope& scope, Options options, QWidget* parent);

    // s = min(W − 376, 750) / 455 for a window W points wide.
    static qreal kitScale(int windowWidth);
    qreal scale() const { return currentScale; }

    QLabel* title() const { return titleLabel; }
    // Where the title's text is drawn, in the pane's coordinates.
    QRect titleTextRect() const;
    // Gap kept between the title's text and the button's body.
    static constexpr int titleClearance = 14;
    ConnectionButtonWidget* connectionButton() const { return button; }
    QWidget* kitView() const { return kit; }

    // The selected kit changed (name, or none selected).
    void refresh();
    // The device list changed: hovers and the latest hit of inputs that went away are dropped, the button
    // shows the new list.
    void devicesChanged();
    // Every hit and every change of the latest one.
    void notesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    // The title in its band, or below the button's body while the expanded body would cover it (a narrow pane).
    void placeTitle();
    void rebuildKit();
    QSize kitSize() const;

    LocalizationScope& scope;
    Options options;
    QLabel* titleLabel;
    ConnectionButtonWidget* button;
    QPointer<QWidget> kit;
    qreal currentScale = 1.0;
    QPointer<QWidget> watchedWindow;
    QPointer<QObject> sensors;
    QPointer<NotesTarget> notes;
};
