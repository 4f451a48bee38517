/*
 * Assembles a page from its parts: the bar goes into the text column, the column into the sheet,
 * and the sheet fills the page. The sheet and the texts are returned so the caller can go on
 * working with them.
 */
#include "OnboardingPage.h"

#include "OnboardingBackButton.h"
#include "OnboardingSheetWidget.h"
#include "OnboardingTextColumn.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

OnboardingPage::Parts OnboardingPage::build(QWidget* page, Layout layout, OnboardingBottomWidget::Options bar)
{
    // These two override whatever the caller set in the bar's options.
    bar.pinnedToBottom = true;
    bar.mainEnabled = true;
    auto* texts = new OnboardingTextColumn(new OnboardingBottomWidget(std::move(bar)));
    OnboardingSheetWidget::Options sheet;
    sheet.media = layout.media;
    sheet.content = texts;
    sheet.overlay = layout.overlay;
    sheet.reverseScroll = layout.reverseScroll;
    sheet.overlayInSafeArea = layout.overlayInSafeArea;
    auto* frame = new OnboardingSheetWidget(sheet);
    // The page must not have a layout yet, as Qt would refuse a second one.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);
    if (layout.ownBack)
    {
        // Created after the sheet is in the page, so its raise() puts it on top.
        auto* back = new OnboardingBackButton(page);
        QObject::connect(back, &QAbstractButton::clicked, page, layout.ownBack);
        Navigator::setBackRequestHandler(page, layout.ownBack);
    }
    return { frame, texts };
}

namespace {

QWidget* filledArea(const char* name, const QColor& colour)
{
    auto* area = new QWidget;
    area->setObjectName(name);
    // Without this a plain widget would not paint the palette's window colour.
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, colour);
    area->setPalette(palette);
    return area;
}

} // namespace

QWidget* OnboardingPage::greySurface() { return filledArea("onboardingGreySurface", Theme::background); }

