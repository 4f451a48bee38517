/*
 * Narrows the continuous slider to four stops and draws tick marks and a row of labels. The base
 * class still handles the mouse and calls moved(), which is overridden here to snap before showing
 * and reporting. Since paintBox() is limited to the top strip, the inherited track and thumb
 * geometry leaves the space below it to the labels.
 */
#include "TambrixStepSlider.h"

#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

TambrixStepSlider::TambrixStepSlider(StepOptions given, QWidget* parent)
    : TambrixSlider({ .value = given.value, .light = true, .onChanged = std::move(given.onChanged),
                        .upright = false, .trackColour = given.trackColour },
          parent)
    , labelTexts(std::move(given.labels))
    , labelColour(given.labelColour)
{
}

std::array<double, 4> TambrixStepSlider::stepValues() { return { 0.0, 1.0 / 3, 2.0 / 3, 1.0 }; }

// For 0.5 the search goes from 0 to 1/3 and stays there, because 2/3 is equally far away; 0.9 ends
// at 1.
double TambrixStepSlider::getClosestStepValue(double x)
{
    const std::array<double, 4> steps = stepValues();
    double best = steps.front();
    // Strictly closer only: on a tie (within rounding of the thirds) the earlier stop stays.
    constexpr double tie = 1e-12;
    for (const double step : steps)
        if (std::abs(x - step) < std::abs(x - best) - tie)
            best = step;
    return best;
}

void TambrixStepSlider::setLabels(const QStringList& labels)
{
    labelTexts = labels;
    update();
}

void TambrixStepSlider::setLabelColour(const QColor& colour)
{
    labelColour = colour;
    update();
}

QSize TambrixStepSlider::sizeHint() const
{
    const TextStyle style = Theme::text(Theme::TextRole::bodySmall);
    return QSize(280, sliderHeight + int(std::ceil(style.withSize(style.size - 2).lineHeightPixels())) + 2);
}

// A drag within the reach of one stop reports that same stop again on each mouse move. Values
// given to the constructor or setValue() do not pass through here and are shown without snapping.
void TambrixStepSlider::moved(double value)
{
    // Like the toolkit's slider with three divisions, it moves from stop to stop.
    const double stop = getClosestStepValue(value);
    setShownValue(stop);
    if (options.onChanged)
        options.onChanged(stop);
}

void TambrixStepSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The slider fills the top 44 points; its labels stand below.
    painter.save();
    // The clip holds for the slider and ticks only; the restore() below lifts it, or the labels
    // under the strip would be cut off.
    painter.setClipRect(QRectF(0, 0, width(), sliderHeight));
    const QRectF track = trackRect();
    paintSlider(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // Placed with the same formula as thumbCentre(), so a snapped thumb sits exactly on its tick.
    for (const double stop : stepValues())
        painter.drawEllipse(QPointF(track.left() + stop * track.width(), track.center().y()), tickRadius, tickRadius);
    painter.restore();

    const TextStyle base = Theme::text(Theme::TextRole::bodySmall);
    const TextStyle style = base.withSize(base.size - 2).withColor(labelColour);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QFontMetricsF metrics(style.font());
    const double top = sliderHeight;
    const double left = labelInset;
    const double right = width() - labelInset;
    const int count = int(labelTexts.size());
    // Spread so the first starts at the left inset and the last ends at the right one.
    double used = 0;
    for (const QString& text : labelTexts)
        used += metrics.horizontalAdvance(text);
    // At width 280 the labels have 16 to 264, or 248; four labels using 158 leave 90, so each of
    // the three gaps is 30. A single label gets no gap, which also avoids dividing by zero.
    const double gap = count > 1 ? (right - left - used) / (count - 1) : 0;
    double x = left;
    for (const QString& text : labelTexts)
    {
        // The y given to drawText() is the baseline, hence the added ascent.
        painter.drawText(QPointF(x, top + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + gap;
    }
}
