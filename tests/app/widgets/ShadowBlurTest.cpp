#include "utils/painters/GaussianBlur.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// A shadow mask: the shape filled in a quarter-black on a clear picture, with a clear margin on the right
// wider than any blur below reaches.
QImage shadowMask(const QPainterPath& shape, int extraColumns)
{
    QImage image(220 + extraColumns, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 64));
    painter.drawPath(shape);
    return image;
}

struct BlurCase
{
    const char* name;
    QPainterPath shape;
    qreal sigma;
};

QPainterPath rectangle(QRectF r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath roundedRectangle(QRectF r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The blur passes over alike rows once and copies them; a picture whose every row differs (a last column
// with another value on each row, beyond the blur's reach of the shape) takes every row the long way. Both
// must come out the same where the extra column cannot reach.
TEST(ShadowBlurTest, AlikeRowsComeOutAsIfEachWereBlurredAlone)
{
    const std::vector<BlurCase> cases {
        { "a band's shadow", rectangle(QRectF(30.3, 20.6, 120.2, 110.5)), GaussianBlur::sigmaForRadius(10) },
        { "a button's shadow", roundedRectangle(QRectF(40, 50, 100, 44), 22), GaussianBlur::sigmaForRadius(4) },
        { "a wide soft shadow", rectangle(QRectF(60, 40, 60, 60)), GaussianBlur::sigmaForRadius(24) },
        { "a thin line", rectangle(QRectF(20, 80, 140, 1.5)), 1.2 },
    };
    constexpr int extra = 80;
    for (const BlurCase& c : cases)
    {
        QImage alike = shadowMask(c.shape, 0);
        QImage unique = shadowMask(c.shape, extra);
        for (int y = 0; y < unique.height(); ++y)
            reinterpret_cast<QRgb*>(unique.scanLine(y))[unique.width() - 1] = qRgba(0, 0, 0, y % 251 + 1);
        GaussianBlur::blur(alike, c.sigma);
        GaussianBlur::blur(unique, c.sigma);
        int differing = 0;
        for (int y = 0; y < alike.height(); ++y)
            for (int x = 0; x < alike.width() - 30; ++x)
                differing += alike.pixel(x, y) != unique.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.name;
        // A shadow still: the shape's middle stays dark after the spread.
        EXPECT_GT(qAlpha(alike.pixel(c.shape.boundingRect().center().toPoint())), 10) << c.name;
    }
}

} // namespace
