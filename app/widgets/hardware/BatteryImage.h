#pragma once

#include <QAbstractButton>
#include <QLocale>

// The battery glyph of the sensor pages, optionally over its percentage. At exactly 0 % while not charging
// it shows a warning sign and can be pressed for a note that the level cannot be shown correctly; otherwise it
// does nothing. Also paints itself into the sensor pages' scaled picture (paintAt, hit by contentSize).
class BatteryImage : public QAbstractButton
{
    Q_OBJECT
public:
    BatteryImage(double level, bool isCharging, bool showPercentage, QWidget* parent = nullptr);

    void setState(double level, bool isCharging);
    double level() const { return batteryLevel; }
    bool isCharging() const { return charging; }

    // True only for an empty battery that is not charging.
    static bool isPressable(double level, bool isCharging) { return level == 0 && !isCharging; }
    // The level as a whole percent, fractions dropped, in the language's percent format.
    static QString percentText(double level, const QLocale& locale);
    static QSizeF contentSize(bool showPercentage);
    static void paintAt(QPainter& painter, QPointF topLeft, double level, bool isCharging, bool showPercentage,
        const QString& percent, double opacity);
    // Shows the note on the battery status.
    static void explain(QWidget* context);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double batteryLevel;
    bool charging;
    bool showPercentage;
};
