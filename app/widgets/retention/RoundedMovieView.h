#pragma once

#include <QWidget>

class QMovie;

// An animated picture (GIF) played in a loop, scaled to fit and drawn with rounded corners.
class RoundedMovieView : public QWidget
{
    Q_OBJECT

public:
    RoundedMovieView(const QString& path, qreal radius, QWidget* parent = nullptr);

    QMovie* movie() const { return player; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMovie* player;
    qreal radius;
};
