/*
 * Paints a title, an optional mark and a subtitle beside the cover art, which is the only child
 * widget. No layout is involved: paintEvent() works out every position from the widget's current
 * size, so a resize or a change of the mark needs just a repaint. The title is cut when it is too
 * long, while the subtitle gets a smaller font.
 */
#include "HomeworkAssignmentWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/courses/CoverArtImage.h"

#include <QPainter>

namespace {

constexpr qreal textGap = 12;
constexpr qreal markGap = 6;

TextStyle titleStyle() { return Theme::text(Theme::TextRole::titleSmall); }
TextStyle subtitleStyle() { return Theme::text(Theme::TextRole::bodySmall); }

} // namespace

HomeworkAssignmentWidget::HomeworkAssignmentWidget(const QUrl& coverArt, QString title, QString subtitle, bool marked, QWidget* parent)
    : QWidget(parent), art(new CoverArtImage(coverArt, 10, this)), titleText(std::move(title)), subtitleText(std::move(subtitle)), mark(marked)
{
    setObjectName(QStringLiteral("homeworkAssignment"));
    // The art keeps this place at the top left; textArea() starts to the right of it.
    art->setGeometry(0, 0, artSize, artSize);
    art->setAttribute(Qt::WA_TransparentForMouseEvents);
    setMinimumHeight(artSize);
}

void HomeworkAssignmentWidget::setMarked(bool marked)
{
    if (marked == mark)
        return;
    mark = marked;
    update();
}

QRectF HomeworkAssignmentWidget::textArea() const
{
    // The text starts at 42 + 12 = 54, which leaves 186 of a width of 240. The maximum keeps the
    // width from going negative in a very narrow widget.
    return QRectF(artSize + textGap, 0, std::max(0.0, width() - artSize - textGap), height());
}

qreal HomeworkAssignmentWidget::subtitleSize() const
{
    TextStyle style = subtitleStyle();
    const qreal room = textArea().width();
    // Shrinks in steps of half a point until the text fits or the size is down to 6. At that floor
    // the text may still be wider than the room. An empty subtitle has no width and keeps its
    // normal size.
    while (style.size > 6 && QFontMetricsF(style.font()).horizontalAdvance(subtitleText) > room)
        style = style.withSize(style.size - 0.5);
    return style.size;
}

void HomeworkAssignmentWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = textArea();
    const TextStyle title = titleStyle();
    const QFontMetricsF titleMetrics(title.font());
    // A mark takes 6 + 12 = 18 from the title's room, so in a text area of 186 the title is cut at
    // 168 and the mark still fits behind it.
    const qreal markRoom = mark ? markGap + markSize : 0;
    const QString shownTitle = titleMetrics.elidedText(titleText, Qt::ElideRight, std::max(0.0, area.width() - markRoom));
    const bool withSubtitle = !subtitleText.isEmpty();
    const TextStyle subtitle = subtitleStyle().withSize(subtitleSize());
    const qreal subtitleHeight = withSubtitle ? QFontMetricsF(subtitle.font()).height() : 0;
    // Centres title and subtitle together as one block; without a subtitle the title alone is
    // centred.
    const qreal top = (height() - titleMetrics.height() - subtitleHeight) / 2;

    painter.setFont(title.font());
    painter.setPen(title.color);
    const QRectF titleBox(area.left(), top, area.width() - markRoom, titleMetrics.height());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, shownTitle);
    if (mark)
    {
        // Measured from the title as shown, so the square directly follows the last letter or the
        // ellipsis.
        const qreal x = area.left() + titleMetrics.horizontalAdvance(shownTitle) + markGap;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::accentBlue);
        painter.drawRoundedRect(QRectF(x, titleBox.center().y() - markSize / 2.0, markSize, markSize), 2, 2);
    }
    if (withSubtitle)
    {
        painter.setFont(subtitle.font());
        painter.setPen(subtitle.color);
        painter.drawText(QRectF(area.left(), titleBox.bottom(), area.width(), subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter, subtitleText);
    }
}
