/*
 * Lays out a title row and an optional body, and paints the white face and the strip under it by
 * hand. The strip's height is added to the layout's bottom margin and taken off the painted face,
 * so the two must change together. The card's height is asked of the layout, which lets rows added
 * later count as well.
 */
#include "TutorialCard.h"

#include "PopupColumn.h"
#include "TutorialDialog.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TutorialCard::TutorialCard(const Texts& texts, QMargins margins, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tutorialCard"));
    auto* column = new QVBoxLayout(this);
    // Keeps the content off the strip: a margin of 32 becomes 32 + 8 = 40.
    margins.setBottom(margins.bottom() + TutorialDialog::stripHeight);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel* title = PopupColumn::styledLabel(texts.title, Theme::TextRole::titleMedium, this);
    title->setObjectName(QStringLiteral("tutorialTitle"));
    row->addWidget(title, 1);
    TambrixButton::Options options;
    options.style = TambrixButtonStyle::tutorial;
    options.size = TambrixButtonSize::thin;
    options.title = texts.buttonLabel;
    closeButton = new TambrixButton(options, this);
    closeButton->setObjectName(QStringLiteral("tutorialButton"));
    row->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(row);
    if (!texts.body.isEmpty())
    {
        column->addSpacing(24);
        QLabel* body = PopupColumn::styledLabel(texts.body, Theme::TextRole::bodyLarge, this, texts.bodyColour);
        body->setObjectName(QStringLiteral("tutorialBody"));
        column->addWidget(body);
    }
}

void TutorialCard::addRow(QWidget* row, int spacingBefore)
{
    // The cast relies on the constructor having installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addSpacing(spacingBefore);
    row->setParent(this);
    column->addWidget(row);
}

int TutorialCard::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

void TutorialCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0, 0, width(), height() - TutorialDialog::stripHeight);
    QPainterPath shape;
    // The rounded shape reaches 20 below the face and the clip cuts that part off, which leaves
    // the bottom corners square. For a card 200 high the face ends at 192, just where the lower
    // curves would begin.
    shape.addRoundedRect(face.adjusted(0, 0, 0, 20), 20, 20);
    QPainterPath clip;
    clip.addRect(face);
    painter.fillPath(shape.intersected(clip), Qt::white);
    painter.fillRect(QRectF(0, face.bottom(), width(), TutorialDialog::stripHeight), TutorialDialog::orange);
}
