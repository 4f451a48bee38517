/*
 * Draws the time and label of a tile or marker in one row, with an animated check in front. The
 * slide's value, 0 to 1, sets how much room the check takes, and both the measured width and the
 * painting read it, so they stay in step. Each move of the slide repaints and signals the new
 * width, which lets a parent fitted to the text resize itself.
 */
#include "BigScrubberText.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr int textPadding = 8;
constexpr int summarySpace = 8;

TextStyle timeStyle() { return Theme::text(Theme::TextRole::bodyMedium); }
TextStyle labelStyle() { return Theme::text(Theme::TextRole::bodyMedium).heavier(2); }
QString separator() { return QStringLiteral("  "); }

} // namespace

BigScrubberText::BigScrubberText(QColor colour, QString time, QString label, Qt::Alignment alignment, bool check,
    bool summary, QWidget* parent)
    : QWidget(parent)
    , textColour(colour)
    , time(std::move(time))
    , label(std::move(label))
    , alignment(alignment)
    , checked(check)
    , summary(summary)
    , checkSlide(new Tween(animationMs, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set before the connection below, so an entry created as selected shows its check at once
    // without sliding.
    checkSlide->setValue(check ? 1 : 0);
    connect(checkSlide, &Tween::valueChanged, this, [this] {
        updateGeometry();
        update();
        emit naturalWidthChanged();
    });
}

void BigScrubberText::setLook(QColor colour, bool check)
{
    textColour = colour;
    // The colour changes at once, but the slide starts only when the check really changes, so a
    // mere recolouring does not replay it.
    if (check != checked)
    {
        checked = check;
        if (check)
            checkSlide->forward();
        else
            checkSlide->reverse();
    }
    update();
}

QString BigScrubberText::text() const { return time + separator() + label; }

int BigScrubberText::naturalWidth() const
{
    // The separator is measured in the time's font because it is painted in that font.
    const qreal texts = QFontMetricsF(timeStyle().font()).horizontalAdvance(time + separator())
        + QFontMetricsF(labelStyle().font()).horizontalAdvance(label);
    // On the summary with the slide halfway and texts 100 wide: 8 + 7 + 16 + 100 = 131. Rounding
    // up keeps the last glyph from losing a fraction.
    return int(std::ceil((summary ? summarySpace : 0) + checkWidth * checkSlide->value() + 2 * textPadding + texts));
}

QSize BigScrubberText::sizeHint() const
{
    return { naturalWidth(), int(std::ceil(timeStyle().lineHeightPixels())) + 2 };
}

void BigScrubberText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Capped at the widget's width so that x cannot go negative: a row too long for its tile
    // starts at the left edge. A row of 200 in a tile of 300 starts at 50 when centred and at 100
    // when right-aligned.
    const int rowWidth = std::min(naturalWidth(), width());
    qreal x = 0;
    if (alignment & Qt::AlignHCenter)
        x = (width() - rowWidth) / 2.0;
    else if (alignment & Qt::AlignRight)
        x = width() - rowWidth;
    if (summary)
        x += summarySpace;
    const qreal shownCheck = checkWidth * checkSlide->value();
    // On deselection the flag is already false while the slide runs back, so the picture vanishes
    // at once and only its space shrinks.
    if (shownCheck > 0 && checked)
    {
        const QPixmap check = AssetPath::pixmap(checkImage, devicePixelRatioF());
        if (!check.isNull())
        {
            const QSizeF logical = check.deviceIndependentSize();
            const qreal h = logical.width() > 0 ? checkWidth * logical.height() / logical.width() : 0;
            painter.save();
            // The picture keeps its full size and the clip uncovers it from the left: 7 of its 14
            // points at halfway.
            painter.setClipRect(QRectF(x, 0, shownCheck, height()));
            painter.drawPixmap(QRectF(x, (height() - h) / 2, checkWidth, h), check, QRectF(check.rect()));
            painter.restore();
        }
    }
    x += shownCheck + textPadding;
    // Both texts share a baseline, 2 points above the bottom padding.
    const QFont timeFont = timeStyle().font();
    const QFont labelFont = labelStyle().font();
    const QFontMetricsF timeMetrics(timeFont);
    // Centres the time's ascent and descent in the height less 2. With height 36, ascent 12 and
    // descent 4 the baseline is 21, so the text spans 9 to 25.
    const qreal baseline = (height() - 2 + timeMetrics.ascent() - timeMetrics.descent()) / 2;
    painter.setPen(textColour);
    painter.setFont(timeFont);
    const QString first = time + separator();
    painter.drawText(QPointF(x, baseline), first);
    x += timeMetrics.horizontalAdvance(first);
    painter.setFont(labelFont);
    painter.drawText(QPointF(x, baseline), label);
}
