/*
 * Shows a coloured banner that opens and closes by animating its height and opacity together.
 * setState records the wanted state, and apply compares it with the tween to choose between
 * opening, closing and swapping the message. When an animation ends, apply runs again, so a state
 * set in the meantime takes effect then. The content is laid out at full height throughout, and
 * the widget reveals a growing part of it.
 */
#include "ValidationWidget.h"

#include "models/enums/FormValidationStateExtension.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/StyledText.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int padding = 12;
constexpr int iconSize = 20;
constexpr int closeSize = 24;
constexpr qreal radius = 6;

QColor colourOf(ValidationState kind)
{
    // Any kind other than error takes the success look, here and in the two functions below.
    return kind == ValidationState::error ? ValidationWidget::errorColour : ValidationWidget::successColour;
}

QColor fillOf(ValidationState kind)
{
    return kind == ValidationState::error ? ValidationWidget::errorFill : ValidationWidget::successFill;
}

QString suffixOf(ValidationState kind)
{
    return kind == ValidationState::error ? QStringLiteral("error") : QStringLiteral("success");
}

} // namespace

ValidationWidget::ValidationWidget(
    ValidationState kind, std::function<void()> onClose, std::function<void()> onHereAction, QWidget* parent)
    : QWidget(parent), bannerKind(kind), onHere(std::move(onHereAction)), content(new QWidget(this)),
      animation(new Tween(animationMs, this))
{
    setObjectName(QStringLiteral("validationWidget"));
    setProperty("revealsPart", true); // the banner grows open over its content, closed it shows none of it
    // The height follows the width (a long message wraps). Not a fixed height: a fixed policy caps the height
    // at sizeHint(), which is measured at the message's one-line width, and a wrapped second line was cut.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setProperty("revealsPart", true); // it opens over its banner, from no height to the banner's
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(padding, padding, padding / 2, padding);
    row->setSpacing(10);

    auto* icon = new QLabel(content);
    const QPixmap picture(QStringLiteral(":/assets/images/account/validation-%1.png").arg(suffixOf(kind)));
    icon->setPixmap(picture.scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setFixedSize(iconSize, iconSize);
    row->addWidget(icon, 0, Qt::AlignTop);

    const TextStyle style = Theme::text(Theme::TextRole::bodyMedium).withColor(colourOf(kind));
    message = new StyledText(QString(), style, content);
    message->setWordWrap(true);
    row->addWidget(message, 1);

    // A second label beside the plain message, used for the one state whose text contains a link.
    // Only one of the two is shown at a time.
    here = new QLabel(content);
    here->setObjectName(QStringLiteral("hereLink"));
    here->setWordWrap(true);
    here->setTextFormat(Qt::RichText);
    here->setFont(style.font());
    QPalette palette = here->palette();
    palette.setColor(QPalette::WindowText, colourOf(kind));
    here->setPalette(palette);
    here->hide();
    connect(here, &QLabel::linkActivated, this, [this] {
        // Calling an empty std::function would throw, so a banner without an action ignores the
        // link.
        if (onHere)
            onHere();
    });
    row->addWidget(here, 1);

    close = new ImageButton(QStringLiteral("assets/images/general/close-button-%1.png")
                                .arg(kind == ValidationState::error ? QStringLiteral("red") : QStringLiteral("green")),
                            QSize(closeSize, closeSize), content);
    close->setObjectName(QStringLiteral("validationClose"));
    close->setCursor(Qt::PointingHandCursor);
    // The click only calls the callback. The banner stays open until setState receives an empty
    // state.
    connect(close, &QAbstractButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    row->addWidget(close, 0, Qt::AlignTop);

    // Fades the child widgets only; the frame and fill belong to this widget, and paintEvent
    // applies the same fraction to them.
    opacity = new QGraphicsOpacityEffect(content);
    opacity->setOpacity(0);
    content->setGraphicsEffect(opacity);

    connect(animation, &Tween::valueChanged, this, &ValidationWidget::animationStep);
    connect(animation, &Tween::finished, this, &ValidationWidget::apply);
    // Applies the tween's initial value at once, so opacity and geometry agree before any
    // animation runs.
    animationStep();
}

void ValidationWidget::setState(std::optional<FormValidationState> state)
{
    // Stored before apply, which may return early; the value is then read when the animation
    // finishes.
    wanted = state;
    apply();
}

void ValidationWidget::apply()
{
    // One animation at a time: the rule runs again when it ends.
    if (animation->isRunning())
        return;
    // With no animation running, the banner rests at one of its ends. If the state is cleared
    // while it opens, the finished signal brings control here with the value at 1 and nothing
    // wanted, so it reverses; the next finish finds it closed and does nothing.
    const bool shown = animation->value() >= 1.0;
    if (shown)
    {
        // An open banner swaps its text in place without replaying the opening.
        if (wanted)
            showMessage(*wanted);
        else
            animation->reverse();
    }
    else if (wanted)
    {
        // The text is set before the animation starts, so the height that grows is already that of
        // the new message.
        showMessage(*wanted);
        animation->forward();
    }
}

void ValidationWidget::showMessage(FormValidationState state)
{
    if (state == FormValidationState::emailNotVerified)
    {
        const AppLocalizations& texts = AppLocalization::instance();
        // The texts are escaped because the label reads them as HTML. Passing all four to one arg
        // call fills the markers in a single pass, so a percent sign followed by a digit in a
        // translation is not replaced again.
        here->setText(QStringLiteral("%1 <a href=\"here\" style=\"color:%4; font-weight:600; text-decoration:underline;\">%2</a> %3")
                          .arg(texts.emailVerify1Title().toHtmlEscaped(), texts.emailVerify2Title().toHtmlEscaped(),
                               texts.emailVerify3Title().toHtmlEscaped(), colourOf(bannerKind).name()));
        message->hide();
        here->show();
    }
    else
    {
        message->setText(FormValidationStateExtension::userMessage(state));
        here->hide();
        message->show();
    }
    // The new text may wrap to another number of lines, so the parent layout has to ask for the
    // height again.
    updateGeometry();
    // If the widget's own size stays the same, Qt sends no resize event and the content would keep
    // its old height. The handler does not read its argument, so null is fine.
    resizeEvent(nullptr);
}

QString ValidationWidget::messageText() const
{
    // Asks whether the label is shown relative to its container, so the answer is right even while
    // the banner itself is off screen. The result is the plain text, without the link's markup.
    if (here->isVisibleTo(content))
    {
        const AppLocalizations& texts = AppLocalization::instance();
        return texts.emailVerify1Title() + ' ' + texts.emailVerify2Title() + ' ' + texts.emailVerify3Title();
    }
    return message->text();
}

double ValidationWidget::shownFraction() const { return animation->curved(Curves::easeOut()); }

void ValidationWidget::animationStep()
{
    // The fraction also scales heightForWidth, so the parent layout must be told at each step.
    opacity->setOpacity(shownFraction());
    updateGeometry();
    update();
}

// The full height at a width, before the opening fraction is applied.
int ValidationWidget::contentHeight(int width) const
{
    QLayout* row = content->layout();
    return row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
}

QSize ValidationWidget::sizeHint() const
{
    const int width = content->layout()->sizeHint().width();
    return { width, heightForWidth(width) };
}

// A zero minimum lets the layout shrink a closed banner to nothing.
QSize ValidationWidget::minimumSizeHint() const { return { 0, 0 }; }

int ValidationWidget::heightForWidth(int width) const
{
    // A content height of 44 at fraction 0.5 gives 22.
    return qRound(contentHeight(width) * shownFraction());
}

void ValidationWidget::resizeEvent(QResizeEvent*)
{
    // Uses the full height rather than the widget's own, so the row is cut off at the bottom while
    // opening instead of being squeezed.
    content->setGeometry(0, 0, width(), contentHeight(width()));
}

void ValidationWidget::paintEvent(QPaintEvent*)
{
    const double fraction = shownFraction();
    if (fraction <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(fraction);
    QColor frame = colourOf(bannerKind);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(fillOf(bannerKind));
    // The half-pixel inset puts the one-pixel frame exactly on the outermost pixels; without it
    // half the line would fall outside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
