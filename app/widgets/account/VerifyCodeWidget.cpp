/*
 * Keeps the code in `texts`, one entry per box, and treats the boxes as a view of it. An edit
 * arrives in `update`, which spreads its characters over the entries, rewrites the boxes, reports
 * the joined code and, last, may announce a finished one. Positions count from 1, array indexes
 * from 0.
 */
#include "VerifyCodeWidget.h"

#include "VerifyCodeTextField.h"

#include <QHBoxLayout>

VerifyCodeWidget::VerifyCodeWidget(std::function<void(const QString&)> changed, QWidget* parent)
    : QWidget(parent), codeChanged(std::move(changed))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addStretch();
    for (int position = 1; position <= boxCount; ++position)
    {
        texts.at(static_cast<size_t>(position - 1)) = VerifyCodeTextField::placeholder;
        auto* field = new VerifyCodeTextField(position, [this](int at, const QString& text) { update(at, text); }, this);
        connect(field, &VerifyCodeTextField::focusStep, this, &VerifyCodeWidget::moveFocus);
        boxes.at(static_cast<size_t>(position - 1)) = field;
        row->addWidget(field);
    }
    row->addStretch();
}

QString VerifyCodeWidget::code() const
{
    // An empty box adds its zero-width space, so the result has six characters even before
    // anything is typed.
    QString joined;
    for (const QString& text : texts)
        joined += text;
    return joined;
}

void VerifyCodeWidget::focusFirstBox() { box(1)->setFocus(Qt::OtherFocusReason); }

bool VerifyCodeWidget::isComplete() const
{
    for (const QString& text : texts)
        if (text.size() != 1 || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))
            return false;
    return true;
}

void VerifyCodeWidget::update(int position, const QString& text)
{
    if (position < 1 || position > boxCount)
        return;
    // Taken before the entries change, to tell a gap filled just now from a code that was already
    // whole.
    const bool wasComplete = isComplete();
    if (text.isEmpty())
        texts.at(static_cast<size_t>(position - 1)) = VerifyCodeTextField::placeholder;
    // What runs past the last box is dropped: "1234" put into box 5 fills boxes 5 and 6 with 1 and
    // 2.
    for (qsizetype k = 0; k < text.size() && position + k <= boxCount; ++k)
        texts.at(static_cast<size_t>(position + k - 1)) = text.at(k);
    // The edited box is rewritten too, as it may still hold "57" while its entry is "7".
    for (int at = 1; at <= boxCount; ++at)
        box(at)->showText(boxText(at));
    if (codeChanged)
        codeChanged(code());
    // Three digits into box 4 give 4 + 3 - 1 = 6 and reach the end; one digit into box 2 gives 2
    // and does not.
    const bool reachedLastBox = !text.isEmpty() && position + text.size() - 1 >= boxCount;
    if (isComplete() && (reachedLastBox || !wasComplete))
        emit codeEntered(code());
}

void VerifyCodeWidget::moveFocus(int position, int direction)
{
    const int next = position + direction;
    if (next < 1 || next > boxCount)
        box(position)->clearFocus();
    else
        box(next)->setFocus(Qt::OtherFocusReason);
}
