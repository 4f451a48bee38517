#pragma once

#include <QImage>
#include <QPixmap>
#include <QSizeF>

#include <array>
#include <functional>
#include <optional>

class QPainter;

// Paints a drum head seen from above in its 375 × 432 design frame, scaled to the width of the box it is
// given: the greyed drum, the coloured share of its rim, the album art or a plain skin through the shared
// mask, the lock, the music note and the eight rods. It swells by up to a quarter halfway through an
// unlock. Holds no widget: the drum-head view fills its inputs and tests paint it into an image.
class DrumHeadPainter
{
public:
    static constexpr double frameWidth = 375;
    static constexpr double frameHeight = 432;

    struct Rod
    {
        double value = 0; // frame index of the rod's animation, 0 to 34
        bool isNew = false;
    };

    std::array<Rod, 8> rods {};
    double fill = 0; // rods' share of the rim, 0 to 8
    bool locked = false;
    std::optional<double> unlockValue;
    bool showCoverArt = false;
    std::optional<QImage> coverArt; // none while loading or on error
    std::optional<QImage> mask;     // the shared drum-head mask at the display's scale; none paints nothing
    int scaleFactor = 1;            // 1, 2 or 3: the display's asset scale

    void paint(QPainter& painter, QSizeF box) const;

    // The colour rows of the drum's picture: while locked or unlocking each row is
    // (0.1126 u 0.8 + 0.1, 0.5152 u 0.8 + 0.1, -0.0278 u 0.8 + 0.1); otherwise (0.2126, 0.6152, 0.0722).
    static std::array<double, 3> colourRow(bool lockedOrUnlocking, double u);
    // Every pixel's red, green and blue become the row applied to its colour; alpha passes unchanged.
    static QImage applyColourRow(const QImage& image, const std::array<double, 3>& row);

private:
    // An area of the design box at (0, 91) drawn through the mask at `scaleFactor` times its size.
    QImage throughMask(const std::function<void(QPainter&)>& fillBox) const;

    // The greyed picture of the last paint: the drum's picture is 375 × 432 at up to three times that.
    mutable QImage greyed;
    mutable std::array<double, 3> greyedRow { -1, -1, -1 };
    mutable int greyedScale = 0;
};
