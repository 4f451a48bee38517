/*
 * Builds a text field from a line edit, an optional trailing widget, an error line and a typo hint
 * for email addresses, and paints its own outline and floating label. Typing goes through
 * userEdited(), which adjusts spaces and schedules the hint; every text change, typed or set, can
 * trigger validate() and is passed on as textChanged. validate() hands its result to showError(),
 * whose stored error drives both the error line and the outline colour. Focus changes and clicks
 * on the hint arrive through eventFilter().
 */
#include "TambrixTextField.h"

#include "models/enums/utils/TambrixTextInputExtension.h"
#include "utils/EmailTypoChecker.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QColor outlineNormal(0xFF464646);
const QColor hintColour(0xFFACACAC);

// The label's style: headline small two points smaller.
TextStyle labelStyle() { return Theme::text(Theme::TextRole::headlineSmall).withSize(16); }

// Both roles are set because a label draws with WindowText while text entry widgets use Text.
void colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and text containing tags, such as a suggestion built
    // from typed input, could be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    colour(label, style.color);
    return label;
}

} // namespace

// The children are stacked in one column: field, error line, hint row. The last two start hidden
// and take up no height until they are shown.
TambrixTextField::TambrixTextField(Options opts, QWidget* parent) : QWidget(parent), options(std::move(opts))
{
    const bool framed = options.style == TextFieldStyle::regular;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->setContentsMargins(0, 0, 0, 0);

    auto* field = new QWidget(this);
    auto* row = new QHBoxLayout(field);
    row->setSpacing(0);
    edit = new QLineEdit(field);
    edit->setFrame(false);
    edit->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    edit->setPlaceholderText(options.hintText);
    edit->setEchoMode(options.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    edit->setAlignment(options.style == TextFieldStyle::inlineEnd ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::PlaceholderText, hintColour);
    palette.setColor(QPalette::Text, Theme::grey);
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
    // Under a style sheet of a page around it the palette's clear base is not used and the line edit would
    // fill a white box of its own; its own sheet keeps it clear there too. The field draws its outline itself.
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    switch (options.input)
    {
    case TambrixTextInput::email:
        edit->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        break;
    case TambrixTextInput::name:
        edit->setInputMethodHints(Qt::ImhNone);
        break;
    // Neither should be capitalised or completed by the keyboard, and the sensitive flag asks the
    // input method not to store what is typed.
    case TambrixTextInput::password:
    case TambrixTextInput::username:
        edit->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
        break;
    }
    edit->setEnabled(options.enabled);
    // The outline is painted by this widget, not by the line edit, so the edit's focus events must
    // be watched to repaint it.
    edit->installEventFilter(this);
    row->addWidget(edit, 1);
    if (options.trailing != nullptr)
    {
        auto* slot = new QWidget(field);
        slot->setFixedWidth(trailingSlotWidth);
        auto* slotRow = new QHBoxLayout(slot);
        slotRow->setContentsMargins(0, 0, 0, 0);
        // The slot becomes the parent, so the trailing widget is destroyed together with the
        // field.
        options.trailing->setParent(slot);
        slotRow->addWidget(options.trailing, 0, Qt::AlignCenter);
        row->addWidget(slot);
    }
    if (framed)
    {
        // 20 points above and below the text and 16 before it, inside an outline that starts half the
        // floating label's height down.
        const int labelHalf = QFontMetrics(labelStyle().font()).height() / 2;
        // With a label 20 high the top margin is 20 + 10 = 30, which puts the text 20 below an
        // outline starting at 10. outlineRect() uses the same half height, so the two must change
        // together. A trailing slot reaches to the right edge and needs no margin there.
        row->setContentsMargins(16, 20 + labelHalf, options.trailing != nullptr ? 0 : 16, 20);
    }
    else
        row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(field);

    errorLabel = plainLabel(QString(), Theme::text(Theme::TextRole::bodySmall).withColor(Theme::errorRed), this);
    errorLabel->setWordWrap(true);
    errorLabel->hide();
    column->addWidget(errorLabel);

    // "Did you mean …?" under the field. Two texts of the control kit are fixed English.
    suggestionRow = new QWidget(this);
    auto* hintRow = new QHBoxLayout(suggestionRow);
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->setSpacing(0);
    const TextStyle hintStyle = Theme::text(Theme::TextRole::bodySmall).lighter();
    hintRow->addWidget(plainLabel(QStringLiteral("Did you mean "), hintStyle.withColor(Theme::grey), suggestionRow));
    link = plainLabel(QString(), hintStyle.withColor(Theme::accentBlue), suggestionRow);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    hintRow->addWidget(link);
    hintRow->addWidget(plainLabel(QStringLiteral("?"), hintStyle.withColor(Theme::grey), suggestionRow));
    hintRow->addStretch();
    suggestionRow->hide();
    column->addWidget(suggestionRow);

    // textEdited fires for the user's edits only, textChanged also for setText(); hence hints
    // follow typing, while validation follows both.
    connect(edit, &QLineEdit::textEdited, this, &TambrixTextField::userEdited);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (options.autoValidate)
            validate();
        emit textChanged(text);
    });
    // Qt emits editingFinished on Return and also when the edit loses focus, so the callback can
    // run without a key press.
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        if (options.onEditingComplete)
            options.onEditingComplete();
    });
}

// Not installed by default: a field created without a validator accepts any text.
TambrixTextField::Validator TambrixTextField::standardValidator()
{
    return [](TambrixTextInput kind, const QString& text) { return TambrixTextInputExtension::validatorString(kind, text); };
}

// Switching on checks the present text at once; switching off leaves a message already shown in
// place.
void TambrixTextField::setAutoValidate(bool on)
{
    if (options.autoValidate == on)
        return;
    options.autoValidate = on;
    if (on)
        validate();
}

void TambrixTextField::setObscureText(bool obscure)
{
    options.obscureText = obscure;
    edit->setEchoMode(obscure ? QLineEdit::Password : QLineEdit::Normal);
}

// The option is stored as well because paintEvent() reads it to choose the label's colour.
void TambrixTextField::setFieldEnabled(bool enabled)
{
    options.enabled = enabled;
    edit->setEnabled(enabled);
    update();
}

// A repaint is enough, since the layout reserves the label's half height even when the label is
// empty.
void TambrixTextField::setLabelText(const QString& label)
{
    options.labelText = label;
    update();
}

void TambrixTextField::setHintText(const QString& hint)
{
    options.hintText = hint;
    edit->setPlaceholderText(hint);
}

// Only a final space is made non-breaking; earlier ones are turned back into plain spaces. "Ann "
// ends in a non-breaking space, and after typing B the text is "Ann B" with an ordinary one. Each
// replacement is one character for one, so the length stays the same.
QString TambrixTextField::keepTrailingSpaceVisible(const QString& text)
{
    QString result = text;
    result.replace(nonBreakingSpace, QLatin1Char(' '));
    if (result.endsWith(QLatin1Char(' ')))
        result[result.size() - 1] = nonBreakingSpace;
    return result;
}

void TambrixTextField::userEdited(const QString& text)
{
    const QString kept = keepTrailingSpaceVisible(text);
    // Setting the text only when it differs spares ordinary edits a reset of the line edit.
    // setText() does not emit textEdited, so this method is not entered again.
    if (kept != text)
    {
        const int cursor = edit->cursorPosition();
        edit->setText(kept);
        // setText() moves the cursor to the end, which would disturb typing in the middle; the old
        // position still fits because the length is unchanged.
        edit->setCursorPosition(cursor);
    }
    if (options.input != TambrixTextInput::email)
        return;
    // The old hint belongs to the text before this edit, so it goes at once instead of staying
    // through the delay.
    showSuggestion(std::nullopt);
    lastEmailText = kept;
    QPointer<TambrixTextField> self(this);
    // Each edit schedules its own check and none is cancelled. If "ab" becomes "abc" within the
    // delay, the first check finds lastEmailText changed and stops, and only the second looks for
    // a suggestion. The guarded pointer covers a field destroyed in the meantime.
    Scheduler::shared().schedule(std::chrono::milliseconds(suggestionDelayMs), this, [self, kept] {
        if (self.isNull() || self->lastEmailText != kept)
            return;
        self->showSuggestion(EmailTypoChecker::getSuggestion(kept));
    });
}

// An empty optional clears the link and hides the whole row.
void TambrixTextField::showSuggestion(std::optional<QString> value)
{
    shownSuggestion = std::move(value);
    link->setText(shownSuggestion.value_or(QString()));
    suggestionRow->setVisible(shownSuggestion.has_value());
}

void TambrixTextField::setText(const QString& text)
{
    // Also ends a hint still waiting for its delay: it was asked for a text that is gone.
    lastEmailText = text;
    showSuggestion(std::nullopt);
    edit->setText(text);
}

void TambrixTextField::acceptSuggestion()
{
    // The hint has done its work once the field holds the suggestion.
    if (shownSuggestion.has_value())
        setText(*shownSuggestion);
}

// A missing validator counts as valid and clears any earlier message. The return value is read
// from the error just stored, so it agrees with what is shown.
bool TambrixTextField::validate()
{
    showError(options.validator ? options.validator(options.input, edit->text()) : std::nullopt);
    return !error.has_value();
}

// The final repaint is for the outline, whose colour depends on the error.
void TambrixTextField::showError(std::optional<QString> message)
{
    error = std::move(message);
    errorLabel->setText(error.value_or(QString()));
    errorLabel->setVisible(error.has_value());
    update();
}

// Focus makes a difference only while there is an error; a valid field keeps the same outline with
// or without it.
QColor TambrixTextField::outlineColor() const
{
    if (error.has_value())
        return focused ? Theme::accentBlue : Theme::errorRed;
    return outlineNormal;
}

// The spaces are measured with the text in paintEvent(), so they widen the gap in the outline on
// both sides of the label.
QString TambrixTextField::floatingLabel() const { return QStringLiteral("   ") + options.labelText + QStringLiteral("   "); }

// The top edge is lowered by half the label's height so that the label, centred on the line, still
// fits inside the field.
QRect TambrixTextField::outlineRect() const
{
    const QWidget* field = edit->parentWidget();
    const int labelHalf = QFontMetrics(labelStyle().font()).height() / 2;
    return field->geometry().adjusted(0, labelHalf, -1, -1);
}

bool TambrixTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    {
        focused = event->type() == QEvent::FocusIn;
        update();
    }
    // QLabel has no clicked signal for plain text, so the mouse release serves as the click.
    if (watched == link && event->type() == QEvent::MouseButtonRelease)
        acceptSuggestion();
    // The events are only observed here; the base implementation returns false and they still
    // reach the edit or the link.
    return QWidget::eventFilter(watched, event);
}

void TambrixTextField::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs on each show, so a field that is hidden and shown again takes the focus again.
    if (options.autofocus)
        edit->setFocus();
}

void TambrixTextField::paintEvent(QPaintEvent*)
{
    if (options.style != TextFieldStyle::regular)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a point inward places the one-point pen on whole pixels, which keeps the straight edges
    // sharp.
    const QRectF outline = QRectF(outlineRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const TextStyle style = labelStyle();
    const QFontMetrics metrics(style.font());
    const QString label = floatingLabel();
    const QRect labelBox(qRound(outline.left()) + 12, qRound(outline.top()) - metrics.height() / 2,
                         metrics.horizontalAdvance(label), metrics.height());
    // The outline leaves a gap where the label floats on it, so whatever lies behind the field shows there.
    if (!options.labelText.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(labelBox)));
    painter.setPen(QPen(outlineColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, 10, 10);
    // The clip leaves out exactly the box the label is drawn in, so it has to be off before the
    // text is painted.
    painter.setClipping(false);
    if (options.labelText.isEmpty())
        return;
    painter.setFont(style.font());
    painter.setPen(isEnabled() && options.enabled ? style.color : hintColour);
    painter.drawText(labelBox, Qt::AlignCenter, label);
}
