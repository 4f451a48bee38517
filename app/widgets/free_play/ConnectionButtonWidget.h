#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class QVariantAnimation;
class Scheduler;

// The connection status button at the top right of the free-play pane. It starts expanded with a line on
// what is connected, folds to its icon after a moment, and opens again for ten seconds when an input goes
// away. Whoever observes the device list hands each new state over with `setDevices`.
class ConnectionButtonWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int margin = 16;
    static constexpr int bodyHeight = 56;
    static constexpr int collapsedWidth = 56;
    static constexpr int expandedWidth = 375;
    static constexpr int widthAnimationMs = 300;

    struct Devices
    {
        int count = 0;
        // The sensors model's line on what stays connected, shown below "Device disconnected".
        QString connectedString;
        bool korvanta2Connected = false;

        bool operator==(const Devices&) const = default;
    };

    ConnectionButtonWidget(Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

    // A new device list (also the first one, right after creation).
    void setDevices(const Devices& devices);
    void setFirmwareUpdateAvailable(bool available);

    bool isCollapsed() const { return collapsed; }
    std::optional<QDateTime> disconnectedSince() const { return disconnectedTime; }
    bool showsFirmwareBadge() const { return firmwareUpdate && current.korvanta2Connected; }
    QString firstLine() const;
    std::optional<QString> secondLine() const;
    // The body's width once its animation has run.
    int targetBodyWidth() const { return collapsed ? collapsedWidth : expandedWidth; }
    QRectF bodyRect() const;
    // Where the expanded body sets its lines, and the fonts they are set in (a long line in a smaller one).
    struct TextLayout
    {
        QRectF box;
        QFont first;
        QFont second;
        int firstLines = 1; // a lone first line too long even at the smallest size wraps onto a second
    };
    TextLayout textLayout() const;
    // Whether a point of the widget lies on the body as drawn now: the part that takes presses.
    bool hitsBody(const QPointF& point) const;

    QSize sizeHint() const override;

signals:
    void pressed();
    // The body changed its width (every step of its animation): what sits beside it may make room.
    void bodyResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static struct TextStyle settingsStyle();
    void updateSmallButton(int count);
    void collapse();
    void expand();
    void animateWidth();

    Clock& clock;
    Scheduler& scheduler;
    Devices current;
    bool firmwareUpdate = false;
    bool collapsed = false;
    bool anyDevices = false; // set by the first device list
    std::optional<QDateTime> disconnectedTime;
    int lastCount = 0;
    qreal bodyWidth = expandedWidth;
    QVariantAnimation* widthAnimation;
};
