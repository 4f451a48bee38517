#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A small filled pill or circle in one colour, optionally with a white text: the explanation dots, the
// leaderboard's rank badges and place numbers. It takes no taps.
class BadgeWidget : public QWidget
{
    Q_OBJECT

public:
    BadgeWidget(QColor colour, QSize size, QWidget* parent, QString text = {}, QFont font = {});

    QString text() const { return label; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour;
    QString label;
    QFont font;
};
