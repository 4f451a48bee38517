/*
 * Works out which digits an edit leaves in a code box and hands them to the row. Each edit is
 * compared with `shown`, the text the row last set; then the focus step is emitted and the update
 * goes out. The row answers through `showText`, which renews `shown` for the next edit.
 */
#include "VerifyCodeTextField.h"

#include "utils/styles/Theme.h"

#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr qreal cornerRadius = 5;

QString digitsOf(const QString& text)
{
    QString digits;
    // Only the ASCII digits pass; QChar::isDigit would let in those of other scripts. The
    // zero-width placeholder drops out here as well.
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

} // namespace

VerifyCodeTextField::VerifyCodeTextField(int position, Update updateAction, QWidget* parent)
    : QLineEdit(parent), place(position), update(std::move(updateAction))
{
    setObjectName(QStringLiteral("codeBox%1").arg(position));
    setFixedSize(boxWidth, boxHeight);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setInputMethodHints(Qt::ImhDigitsOnly);
    // One centred digit per box: every digit sits in the middle whatever its advance.
    setFont(Theme::text(Theme::TextRole::displaySmall).font());
    QPalette palette = this->palette();
    // The line edit paints after the white box of `paintEvent`, so an opaque base would cover it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Theme::darkGrey);
    setPalette(palette);
    connect(this, &QLineEdit::textEdited, this, &VerifyCodeTextField::edited);
    showText(placeholder);
}

void VerifyCodeTextField::showText(const QString& text)
{
    shown = text;
    // setText does not emit `textEdited`, so text written here does not come back through
    // `edited`.
    if (this->text() != text)
        setText(text);
    setCursorPosition(static_cast<int>(text.size()));
}

QString VerifyCodeTextField::resolveEdit(const QString& oldText, const QString& newText)
{
    QString result = digitsOf(newText);
    if (oldText.isEmpty() || result.isEmpty())
        return result;
    // With "5" in the box, "57" begins with the old digit, which is cut to leave "7"; "75" ends
    // with it and leaves "7" too. Typing 5 again makes "55" and leaves one "5".
    if (oldText.front() == result.front())
    {
        const qsizetype at = result.indexOf(oldText);
        if (at >= 0)
            result.remove(at, oldText.size());
    }
    else if (oldText.back() == result.back())
    {
        const qsizetype at = result.indexOf(oldText, oldText.size() - 1);
        if (at >= 0)
            result.remove(at, oldText.size());
    }
    return result;
}

void VerifyCodeTextField::edited(const QString& text)
{
    const QString result = resolveEdit(shown, text);
    emit focusStep(place, result.isEmpty() ? -1 : 1);
    if (update)
        update(place, result);
}

void VerifyCodeTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click puts the caret where it landed; the box keeps it at the end.
    QTimer::singleShot(0, this, [this] { setCursorPosition(static_cast<int>(text().size())); });
}

void VerifyCodeTextField::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base class opens its own on the same
        // widget. The inset of 0.5 keeps the whole 1-wide outline inside the box.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QPen(Theme::lightGrey, 1) : Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    }
    QLineEdit::paintEvent(event);
}
