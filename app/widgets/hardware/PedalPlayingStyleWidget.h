#pragma once

#include "models/enums/PedalPlayingStyle.h"

#include <QAbstractButton>

// One playing-style tile: a light panel 100 points high with the style's picture and title, outlined in blue
// when it is the chosen style.
class PedalPlayingStyleWidget : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int tileHeight = 100;
    static constexpr QRgb selectedBorder = 0xFF007FD5;

    explicit PedalPlayingStyleWidget(PedalPlayingStyle style, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    PedalPlayingStyle style() const { return tileStyle; }
    QString imagePath() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PedalPlayingStyle tileStyle;
    bool selected = false;
};
