#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

// One entry of a chart's legend: a 10-point dot, 8 points of space and the kind's name, optionally a total
// under it. A tap runs the entry's action when it has one.
class ActivityLegendEntry : public QWidget
{
    Q_OBJECT
public:
    ActivityLegendEntry(QColor dot, const QString& name, const QString& total, std::function<void()> onTap, QWidget* parent = nullptr);

    QColor dotColour() const { return dot; }
    QString name() const;
    QString total() const;
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor dot;
    QLabel* nameLabel;
    QLabel* totalLabel = nullptr;
    std::function<void()> onTap;
};
