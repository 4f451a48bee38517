/*
 * Paints one score cell as a label above a number and keeps its two animations apart: one moves
 * the number, the other blends the label's colour. setContent() stores the texts and starts
 * whichever animation the change calls for; each Tween step then schedules a repaint, and
 * paintEvent() reads the current positions through valueTop() and labelColour(). The height
 * follows the label's script, so a switch of script also asks the layout for a new size.
 */
#include "ScoreItemWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

TextStyle labelStyle()
{
    const TextStyle& small = Theme::text(Theme::TextRole::bodySmall);
    return small.withSize(small.size + 2).heavier();
}

TextStyle valueStyle() { return Theme::text(Theme::TextRole::headlineSmall).heavier(); }

} // namespace

ScoreItemWidget::ScoreItemWidget(std::optional<TimingAccuracy> timingAccuracy, QWidget* parent)
    : QWidget(parent), timing(timingAccuracy)
{
    // At rest from the start.
    controller.setValue(1);
    connect(&controller, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    // A colour blend at 1 is finished, so the first paint uses the plain appearance colour.
    styleChange.setValue(1);
    connect(&styleChange, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    // The width is left to the row's stretch factors, while the height stays at sizeHint().
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ScoreItemWidget::setContent(const QString& label, const QString& value, bool dark, bool japanese)
{
    const bool resized = japanese != japaneseLabel;
    // The first content takes its style at once; later changes blend from where the label is.
    if (styled && dark != darkAppearance)
    {
        // labelColour() reads both darkAppearance and styleChange, so the colour has to be
        // captured before either changes. A switch in mid-blend then continues from the mixed
        // colour instead of jumping.
        labelFrom = labelColour();
        styleChange.setValue(0);
        styleChange.forward();
    }
    styled = true;
    labelText = label;
    valueText = value;
    darkAppearance = dark;
    japaneseLabel = japanese;
    if (resized)
        updateGeometry();
    // lastValue starts as "0", so a cell whose first value is "0" stays at rest.
    if (value != lastValue)
    {
        lastValue = value;
        controller.setValue(0);
        controller.forward();
    }
    update();
}

double ScoreItemWidget::perfectValueTop(double a)
{
    // The sine is 1 at a = 0.25, where the number is lowest at 7.5, and -1 at a = 0.75, where it
    // reaches 0. The first half of the bounce uses the larger factor, the second half the smaller
    // one.
    const double s = std::sin((1 - 2 * a) * M_PI);
    const double t = Curves::easeInQuad().valueForProgress((1 + s) / 2);
    return s > 0 ? t * 7.5 : t * 2.5;
}

double ScoreItemWidget::valueTop() const
{
    return timing == TimingAccuracy::perfect ? perfectValueTop(controller.value()) : valueTopAtRest;
}

QColor ScoreItemWidget::textColour(bool dark) { return dark ? QColor(Qt::white) : QColor(0xFF696969); }

QColor ScoreItemWidget::labelColour() const
{
    const QColor to = textColour(darkAppearance);
    const double t = styleChange.value();
    // labelFrom stays invalid until the appearance first changes, so there is nothing to blend
    // from before that.
    if (t >= 1 || !labelFrom.isValid())
        return to;
    const auto blend = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(blend(labelFrom.redF(), to.redF())), float(blend(labelFrom.greenF(), to.greenF())),
        float(blend(labelFrom.blueF(), to.blueF())), float(blend(labelFrom.alphaF(), to.alphaF())));
}

// A height of 12 + 40 = 52, or 16 + 40 = 56 with the Japanese label.
QSize ScoreItemWidget::sizeHint() const { return QSize(60, int(std::ceil(labelHeight() + valueBoxHeight))); }

QSize ScoreItemWidget::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void ScoreItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(labelColour());

    // The label is scaled down to fit the cell's width.
    QFont labelFont = labelStyle().font();
    const double labelWidth = QFontMetricsF(labelFont).horizontalAdvance(labelText);
    // A 14 pixel label measuring 90 in a cell 60 wide gets floor(14 * 60 / 90) = 9 pixels. The
    // lower bound of 1 is there because QFont rejects a pixel size of 0.
    if (labelWidth > width() && labelWidth > 0)
        labelFont.setPixelSize(std::max(1, int(std::floor(labelFont.pixelSize() * width() / labelWidth))));
    painter.setFont(labelFont);
    painter.drawText(QRectF(0, 0, width(), labelHeight()), Qt::AlignCenter | Qt::TextDontClip, labelText);

    // The number takes the new appearance's colour at once; the blend applies to the label alone.
    painter.setPen(textColour(darkAppearance));
    painter.setFont(valueStyle().font());
    const QRectF valueBox(0, labelHeight() + valueTop(), width(), valueBoxHeight);
    painter.drawText(valueBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, valueText);
}
