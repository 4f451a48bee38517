/*
 * Reduces a 4 × 4 perspective product to the 2D transform that draws the flat highway. transform,
 * depthFactor and nearestVisibleY each rebuild the product through matrix, so callers must give
 * them the same angle for their results to agree. All three measure y from the box's bottom edge
 * before the product applies.
 */
#include "NoteHighwayProjection.h"

#include <cmath>
#include <numbers>

namespace NoteHighwayProjection {

namespace {

Matrix4 identity()
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1;
    return r;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b)
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

Matrix4 rotationX(double theta)
{
    Matrix4 r = identity();
    r.m[1][1] = std::cos(theta);
    r.m[1][2] = -std::sin(theta);
    r.m[2][1] = std::sin(theta);
    r.m[2][2] = std::cos(theta);
    return r;
}

} // namespace

double tilt(double windowWidth, double windowHeight)
{
    // Testing the height first avoids a division by zero; 400 × 900 gives 0.44 and so 1.002.
    return windowHeight > 0 && windowWidth / windowHeight < 0.5 ? 1.002 : 1.0025;
}

Matrix4 matrix(double a)
{
    Matrix4 perspective = identity();
    // With this entry w becomes 1 − z, so scale depends on depth.
    perspective.m[3][2] = -1.0;
    Matrix4 shift = identity();
    shift.m[1][3] = 900;
    return perspective * rotationX(a) * rotationX(std::numbers::pi - 1) * shift;
}

QTransform transform(double boxWidth, QPointF bottomCentre, double a)
{
    // The product acts on column vectors and QTransform on row vectors, so the entries go in
    // transposed.
    const Matrix4 m = matrix(a);
    // Points of the plane z = 0: keep columns x, y, w and rows x, y, w.
    const QTransform projection(m.m[0][0], m.m[1][0], m.m[3][0], //
        m.m[0][1], m.m[1][1], m.m[3][1],                          //
        m.m[0][3], m.m[1][3], m.m[3][3]);
    return QTransform::fromTranslate(-boxWidth / 2, -boxHeight) * projection
        * QTransform::fromTranslate(bottomCentre.x(), bottomCentre.y());
}

double depthFactor(double y, double a)
{
    // At 1.0025 a flat y of 300 gives w = 1, and 1200 gives about 3.25.
    const Matrix4 m = matrix(a);
    const double relative = y - boxHeight;
    return m.m[3][1] * relative + m.m[3][3];
}

double nearestVisibleY(double a, double minimumW)
{
    const Matrix4 m = matrix(a);
    // w = m31 · (y − 1200) + m33, increasing with y.
    return boxHeight + (minimumW - m.m[3][3]) / m.m[3][1];
}

} // namespace NoteHighwayProjection
