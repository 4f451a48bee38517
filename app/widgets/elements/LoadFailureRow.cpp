/*
 * Stacks a wrapping, centred message over a retry button whose press runs the callback given at
 * construction; the message stays empty until setTexts fills it, which can be repeated when the
 * language changes.
 */
#include "LoadFailureRow.h"

#include "StyledText.h"
#include "TambrixButton.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

LoadFailureRow::LoadFailureRow(std::function<void()> retry, QWidget* parent)
    : QWidget(parent),
      message(new StyledText(QString(), Theme::text(Theme::TextRole::bodyMedium), this)),
      button(new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::small,
                                 .onPressed = std::move(retry) }, this))
{
    setObjectName(QStringLiteral("loadFailure"));
    message->setObjectName(QStringLiteral("loadFailureMessage"));
    button->setObjectName(QStringLiteral("retryButton"));
    // With wrapping on, a long reason makes the row taller instead of forcing it wider.
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(12);
    column->addWidget(message);
    column->addWidget(button, 0, Qt::AlignHCenter);
}

void LoadFailureRow::setTexts(const QString& text, const QString& retryTitle)
{
    message->setText(text);
    button->setTitle(retryTitle);
}
