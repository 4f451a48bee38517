/*
 * Builds a fixed card in which the heading, the explanation and a picture stand in one column;
 * nothing in this code changes it after construction.
 */
#include "StudentLockedWidget.h"

#include "widgets/activity/ActivityText.h"
#include "widgets/elements/ImageButton.h"

#include <QLabel>
#include <QVBoxLayout>

StudentLockedWidget::StudentLockedWidget(QWidget* parent) : ClassroomTile(parent)
{
    setObjectName(QStringLiteral("studentLocked"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    const auto centred = [this](const QString& text, const TextStyle& style) {
        QLabel* label = activityLabel(text, style, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    // This stretch and the equal one at the end share the spare height, so the texts and the
    // picture stay in the middle of the card.
    column->addStretch();
    column->addWidget(centred(heading, Theme::text(Theme::TextRole::titleMedium)));
    column->addWidget(centred(QStringLiteral("After they have accepted, you can track their progress and assign homework."),
        Theme::text(Theme::TextRole::bodyMedium)));
    auto* image = new ImageButton(QStringLiteral("assets/images/profile/private-big-icon.png"), QSize(50, 50), this);
    // An image button serves here as a plain picture, so the mouse must pass through it.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(image, 0, Qt::AlignHCenter);
    column->addStretch();
}

