/*
 * Nests the given content in a scroll area inside a white card, and centres that card by hand on
 * every resize. The background comes from the sheet widget's static painter, so both kinds of page
 * share it.
 */
#include "OnboardingCardPage.h"

#include "OnboardingCard.h"
#include "OnboardingLayout.h"
#include "OnboardingSheetWidget.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>


OnboardingCardPage::OnboardingCardPage(QWidget* content, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingCardPage"));
    cardWidget = new OnboardingCard(false, this);
    scroll = new QScrollArea(cardWidget);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent, so that the card's white and its rounded corners show through.
    scroll->setStyleSheet("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }");
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(cardWidget);
    // Ten points above and below keep scrolled content away from the outermost part of the
    // corners.
    layout->setContentsMargins(0, cornerRadius / 2, 0, cornerRadius / 2);
    layout->addWidget(scroll);
}

void OnboardingCardPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnboardingSheetWidget::paintPageBackground(painter, size());
}

void OnboardingCardPage::resizeEvent(QResizeEvent*)
{
    // A 600 by 900 page gives a card of 560 by 830 at (20, 35). Below 40 points the difference
    // turns negative, hence the floor at zero.
    const int cardWidth = std::min(OnboardingLayout::cardMaxWidth, width() - 2 * margin);
    const int cardHeight = std::min(OnboardingLayout::cardMaxHeight, height() - 2 * margin);
    cardWidget->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, std::max(0, cardWidth), std::max(0, cardHeight));
}
