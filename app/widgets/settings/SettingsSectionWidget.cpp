/*
 * Puts one plain-text title in a column whose top margin makes the space above it.
 */
#include "SettingsSectionWidget.h"

#include "utils/styles/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsSectionWidget::SettingsSectionWidget(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, spaceAbove, 0, 0);
    column->setSpacing(0);
    titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("sectionTitle"));
    titleLabel->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    // Markup characters in a title are shown literally.
    titleLabel->setTextFormat(Qt::PlainText);
    column->addWidget(titleLabel, 0, Qt::AlignLeft);
    // Takes the full width but no spare height, so the rows below stay close.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsSectionWidget::setTitle(const QString& text) { titleLabel->setText(text); }
