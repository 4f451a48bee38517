#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class SongLoadingModel;

// The loading bar of a level row while a run is being prepared: a light bar with the dark text
// "Loading(50%)" under a coloured bar with the white text "Loading (50%)", the coloured one clipped to the
// share that is done. Green for a practice run, blue otherwise.
class LevelLoadingBar : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int barWidth = 216;
    static constexpr int barHeight = 55;
    static constexpr int boxHeight = 103; // with its margins
    static inline const QColor practiceColour { 0xFF2F8400 };
    static inline const QColor performColour { 0xFF007FD5 };
    static inline const QColor lightColour { 0xFFF8F8F8 };

    // Without a loading model the bar stays empty.
    explicit LevelLoadingBar(SongLoadingModel* loading, QWidget* parent = nullptr);

    void setPractice(bool practice);
    bool practice() const { return practiceColours; }
    // The share of the run's start that is done, 0 to 1.
    double fraction() const;
    QString darkText() const;
    QString whiteText() const;
    QColor barColour() const { return practiceColours ? practiceColour : performColour; }
    QRectF barRect() const;

    QSize sizeHint() const override { return { barWidth, boxHeight }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<SongLoadingModel> loading;
    bool practiceColours = false;
};
