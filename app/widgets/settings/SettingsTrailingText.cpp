/*
 * Draws one line of text, shortened to the current width. The full text is kept, and the shown
 * form is worked out anew for each paint and tool tip check. Changes of text, elide mode or width
 * recheck whether the line is cut.
 */
#include "SettingsTrailingText.h"

#include "utils/styles/Theme.h"

#include <QPainter>

#include <cmath>

SettingsTrailingText::SettingsTrailingText(const QString& text, QWidget* parent) : QWidget(parent), fullText(text)
{
    setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void SettingsTrailingText::setText(const QString& text)
{
    if (text == fullText)
        return;
    fullText = text;
    // The size hint depends on the text, so the layout must measure again.
    updateGeometry();
    update();
    updateToolTip();
}

QString SettingsTrailingText::shownText() const { return fontMetrics().elidedText(fullText, elideMode, width()); }

QSize SettingsTrailingText::sizeHint() const
{
    // Rounded up: a width cut to whole points would elide a text that just fits.
    return { int(std::ceil(QFontMetricsF(font()).horizontalAdvance(fullText))) + 1, fontMetrics().height() };
}

// A minimum width of 0 lets the layout squeeze the text until it is cut; a text kept whole demands
// its full width.
QSize SettingsTrailingText::minimumSizeHint() const { return { whole ? sizeHint().width() : 0, fontMetrics().height() }; }

void SettingsTrailingText::setKeptWhole(bool keptWhole)
{
    whole = keptWhole;
    updateGeometry();
}

void SettingsTrailingText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Theme::text(Theme::TextRole::bodyLarge).color);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, shownText());
}

void SettingsTrailingText::setElideMode(Qt::TextElideMode mode)
{
    elideMode = mode;
    // Only the place of the cut changes, not the size hint, so a repaint is enough.
    update();
    updateToolTip();
}

void SettingsTrailingText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateToolTip();
}

void SettingsTrailingText::updateToolTip()
{
    QWidget* row = parentWidget();
    const bool cut = shownText() != fullText;
    // The row's tool tip is cleared only if this widget set it, so one set elsewhere survives
    // while the text fits.
    if (row == nullptr || (!cut && !toolTipSet))
        return;
    row->setToolTip(cut ? fullText : QString());
    toolTipSet = cut;
}
