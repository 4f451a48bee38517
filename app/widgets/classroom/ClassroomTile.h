#pragma once

#include <QWidget>

#include <functional>

// A rounded panel of the classroom pages (white by default). With a tap action the whole panel is one button.
class ClassroomTile : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 10;

    explicit ClassroomTile(QWidget* parent = nullptr, QColor fill = Qt::white);

    void setOnTap(std::function<void()> action);
    // Runs the tap action as a click on the panel would.
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor fill;
    std::function<void()> onTap;
};
