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
    QString joined;
    for (const QString& text : texts)
        joined += text;
    return joined;
}

void VerifyCodeWidget::focusFirstBox() { box(1)->setFocus(Qt::OtherFocusReason); }

void VerifyCodeWidget::update(int position, const QString& text)
{
    if (position < 1 || position > boxCount)
        return;
    if (text.isEmpty())
        texts.at(static_cast<size_t>(position - 1)) = VerifyCodeTextField::placeholder;
    for (qsizetype k = 0; k < text.size() && position + k <= boxCount; ++k)
        texts.at(static_cast<size_t>(position + k - 1)) = text.at(k);
    for (int at = 1; at <= boxCount; ++at)
        box(at)->showText(boxText(at));
    if (codeChanged)
        codeChanged(code());
}

void VerifyCodeWidget::moveFocus(int position, int direction)
{
    const int next = position + direction;
    if (next < 1 || next > boxCount)
        box(position)->clearFocus();
    else
        box(next)->setFocus(Qt::OtherFocusReason);
}
