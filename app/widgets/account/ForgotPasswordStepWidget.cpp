/*
 * Shows three rings joined by lines, a filled dot on the current step's ring and a label that
 * names the step. setStep() notes where the dot is and where it must go, and the glide tween then
 * moves it by asking for repaints, each of which gets the place from currentDotLeft(). At rest
 * that place is worked out afresh from the width, so the dot follows a resize.
 */
#include "ForgotPasswordStepWidget.h"

#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int topGap = 16;
constexpr int labelGap = 2;

int indexOf(ForgotPasswordStep step) { return static_cast<int>(step); }

} // namespace

ForgotPasswordStepWidget::ForgotPasswordStepWidget(ForgotPasswordStep step, QWidget* parent)
    : QWidget(parent), current(step), glide(new Tween(glideMs, this))
{
    setObjectName(QStringLiteral("forgotPasswordSteps"));
    auto* column = new QVBoxLayout(this);
    // The rings are painted and not laid out, so the top margin keeps the label clear of them;
    // sizeHint() must use the same sum.
    column->setContentsMargins(margin, topGap + circleSize + labelGap, margin, 0);
    stepLabel = new QLabel(this);
    stepLabel->setTextFormat(Qt::PlainText);
    const TextStyle style = Theme::text(Theme::TextRole::bodySmall);
    stepLabel->setFont(style.font());
    QPalette palette = stepLabel->palette();
    palette.setColor(QPalette::WindowText, style.color);
    stepLabel->setPalette(palette);
    column->addWidget(stepLabel);
    // At rest from the start; set before the connection below, so it asks for no repaint.
    glide->setValue(1);
    connect(glide, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    refreshLabel();
}

qreal ForgotPasswordStepWidget::dotLeft(ForgotPasswordStep step, qreal availableWidth)
{
    switch (step)
    {
    case ForgotPasswordStep::enterEmail: return 0;
    case ForgotPasswordStep::resetPassword: return availableWidth / 2 - 20;
    case ForgotPasswordStep::verifyEmail: return availableWidth - 40;
    }
    return 0;
}

void ForgotPasswordStepWidget::setStep(ForgotPasswordStep step)
{
    if (step == current)
        return;
    // Must be read before current changes: at rest it gives the old step's place, and in mid-glide
    // the point reached, so a new glide starts there without a jump.
    from = currentDotLeft();
    current = step;
    to = dotLeft(step, width());
    glide->setValue(0);
    glide->forward();
    refreshLabel();
}

qreal ForgotPasswordStepWidget::currentDotLeft() const
{
    if (!glide->isRunning())
        return dotLeft(current, width());
    // Going from 0 to 167.5, a tween value of 0.5 puts the dot at 83.75. Both ends stay as
    // setStep() computed them until the glide is over.
    return from + (to - from) * glide->value();
}

void ForgotPasswordStepWidget::refreshLabel()
{
    const AppLocalizations& texts = AppLocalization::instance();
    switch (current)
    {
    case ForgotPasswordStep::enterEmail:
        stepLabel->setText(QStringLiteral("1. ") + texts.enterEmailTitle());
        stepLabel->setAlignment(Qt::AlignLeft);
        break;
    case ForgotPasswordStep::resetPassword:
        stepLabel->setText(QStringLiteral("2. ") + texts.resetPasswordTitle());
        stepLabel->setAlignment(Qt::AlignHCenter);
        break;
    case ForgotPasswordStep::verifyEmail:
        stepLabel->setText(QStringLiteral("3. ") + texts.verifyEmailTitle());
        stepLabel->setAlignment(Qt::AlignRight);
        break;
    }
    // This is the enumerator's own value, while the numbers in the texts are written out above, so
    // reordering the enum changes the property but not the texts.
    stepLabel->setProperty("step", indexOf(current));
}

QSize ForgotPasswordStepWidget::sizeHint() const
{
    return { 375, topGap + circleSize + labelGap + stepLabel->sizeHint().height() };
}

void ForgotPasswordStepWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = margin;
    const qreal right = width() - margin;
    const qreal middle = width() / 2.0;
    const qreal centreY = topGap + circleSize / 2.0;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(QPointF(left + circleSize, centreY), QPointF(middle - circleSize / 2.0, centreY));
    painter.drawLine(QPointF(middle + circleSize / 2.0, centreY), QPointF(right - circleSize, centreY));
    painter.setBrush(Qt::white);
    // One point smaller and shifted by half a point, so the 1-point outline stays inside the
    // circleSize square.
    const qreal inner = circleSize - 1;
    for (qreal x : { left, middle - circleSize / 2.0, right - circleSize })
        painter.drawEllipse(QRectF(x + 0.5, topGap + 0.5, inner, inner));
    // The dot's positions count the margins in, as its three places were given.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Painted last and at full circleSize, so at rest it covers the ring beneath it, outline
    // included.
    const qreal dot = currentDotLeft() + margin;
    painter.drawEllipse(QRectF(dot, topGap, circleSize, circleSize));
}
