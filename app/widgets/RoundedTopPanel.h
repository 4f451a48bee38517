#pragma once

#include <QColor>
#include <QWidget>

// A panel filled in one colour with its top corners rounded, for cards and sheets that rise from the bottom.
class RoundedTopPanel : public QWidget
{
    Q_OBJECT
public:
    RoundedTopPanel(QColor fill, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
    qreal radius;
};
