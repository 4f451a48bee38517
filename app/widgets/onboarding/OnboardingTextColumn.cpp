/*
 * Stacks a centred title, an optional body and a bar in one card column. The stretch after the
 * texts takes up the spare height, which pins the bar, or the view put in its place, to the lower
 * edge. A replaced bar is hidden, not deleted, so bar() still returns it.
 */
#include "OnboardingTextColumn.h"

#include "OnboardingBottomWidget.h"
#include "utils/PhraseBreaks.h"
#include "utils/styles/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* centredLabel(Theme::TextRole role, const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(Theme::text(role).font());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text(role).color.name()));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // With plain text forced, Qt does not guess at rich text, so angle brackets in a title show as
    // typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

OnboardingTextColumn::OnboardingTextColumn(OnboardingBottomWidget* bar, QWidget* parent)
    : QWidget(parent), bottomBar(bar)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 32, 0, 0);
    column->setSpacing(12);
    titleLabel = centredLabel(Theme::TextRole::headlineMedium, "onboardingTitle", this);
    bodyLabel = centredLabel(Theme::TextRole::bodyLarge, "onboardingBody", this);
    bodyLabel->hide();
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(20, 0, 20, 0);
    texts->setSpacing(12);
    texts->addWidget(titleLabel);
    texts->addWidget(bodyLabel);
    column->addLayout(texts);
    column->addStretch(1);
    if (bottomBar != nullptr)
    {
        bottomBar->setParent(this);
        column->addWidget(bottomBar);
    }
}

void OnboardingTextColumn::setTexts(const QString& title, const QString& body)
{
    // A Japanese title breaks between phrases; the body, running text, breaks as the language's rules allow.
    titleLabel->setText(PhraseBreaks::keepPhrasesWhole(title));
    bodyLabel->setText(body);
    // Layouts skip hidden widgets, so an empty body leaves neither a blank line nor the 12-point
    // gap under the title.
    bodyLabel->setVisible(!body.isEmpty());
}

void OnboardingTextColumn::replaceBar(QWidget* view)
{
    if (bottomBar != nullptr)
        bottomBar->hide();
    // The constructor installs a QVBoxLayout, which is what makes the cast valid.
    if (view != nullptr)
        static_cast<QVBoxLayout*>(layout())->addWidget(view);
}

void OnboardingTextColumn::useMediumBody()
{
    bodyLabel->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
}
