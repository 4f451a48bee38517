/*
 * Lays out an icon, a label and a value in one line and passes texts through to the two text
 * labels. The caller fills both texts in after construction; until then they are empty.
 */
#include "ProfileCardRow.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

ProfileCardRow::ProfileCardRow(const QString& iconAsset, QWidget* parent)
    : QWidget(parent), labelText(new QLabel(this)), valueText(new QLabel(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 10, 0, 10);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("profileCardRowIcon"));
    icon->setFixedWidth(iconWidth);
    icon->setAlignment(Qt::AlignCenter);
    const QPixmap picture = AssetPath::pixmap(iconAsset, devicePixelRatioF());
    // An icon that cannot be loaded leaves its 27-point column empty, so the label still lines up
    // with those of other rows.
    if (!picture.isNull())
        icon->setPixmap(picture);
    row->addWidget(icon);
    labelText->setObjectName(QStringLiteral("profileCardRowLabel"));
    labelText->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    labelText->setTextFormat(Qt::PlainText);
    // The label takes all spare width, which pushes the value to the right end.
    row->addWidget(labelText, 1);
    valueText->setObjectName(QStringLiteral("profileCardRowValue"));
    valueText->setFont(Theme::text(Theme::TextRole::bodyMedium).heavier().font());
    // Plain text, so characters such as < in a value appear as typed.
    valueText->setTextFormat(Qt::PlainText);
    valueText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(valueText);
}

void ProfileCardRow::setLabel(const QString& text)
{
    labelText->setText(text);
}

void ProfileCardRow::setValue(const QString& text)
{
    valueText->setText(text);
}

QString ProfileCardRow::label() const
{
    return labelText->text();
}

QString ProfileCardRow::value() const
{
    return valueText->text();
}
