#include "TambrixPicker.h"

#include "utils/styles/Theme.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor faceColour(0xFFF8F8F8);
// The open list stands apart from the page: white on its grey, framed, the entry under the pointer tinted blue.
const QColor menuColour(Qt::white);
const QColor menuBorder(0xFFC9C9C9);
constexpr int menuRadius = 10;

} // namespace

TambrixPicker::TambrixPicker(QStringList entries, const QString& shown, Change change, QWidget* parent)
    : QToolButton(parent), onChange(std::move(change))
{
    setObjectName(QStringLiteral("tambrixPicker"));
    setText(shown);
    setFont(Theme::text(Theme::TextRole::titleSmall).font());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setPopupMode(QToolButton::InstantPopup);
    list = new QMenu(this);
    list->setObjectName(QStringLiteral("tambrixPickerMenu"));
    list->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    // An opaque window: without a compositor (many desktops run none) the see-through room of a shadow shows
    // as a black band. The heavier bottom rim sets the list above the page instead, and the rounded corners
    // are cut by the window's shape, which needs no compositor either.
    list->setWindowFlags(list->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    list->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-bottom: 2px solid %5;"
                                       " border-radius: %7px; padding: 4px 0; }"
                                       "QMenu::item { padding: 8px 12px; color: %3; border-radius: 6px; margin: 0 4px; }"
                                       "QMenu::item:selected { background: %4; color: %6; }")
                            .arg(menuColour.name(), menuBorder.name(), Theme::text(Theme::TextRole::bodyLarge).color.name(),
                                 QStringLiteral("rgba(0, 127, 213, 31)"), QColor(0xFFACACAC).name(), Theme::accentBlue.name())
                            .arg(menuRadius));
    list->installEventFilter(this);
    setMenu(list);
    setEntries(entries);
}

void TambrixPicker::setEntries(const QStringList& entries)
{
    items = entries;
    list->clear();
    for (const QString& entry : items)
    {
        // The entry travels as data: the action's own text would treat an ampersand as a mnemonic.
        QString label = entry;
        QAction* action = list->addAction(label.replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(entry);
        connect(action, &QAction::triggered, this, [this, action] {
            if (onChange)
                onChange(action->data().toString());
        });
    }
}

QSize TambrixPicker::sizeHint() const
{
    const QFontMetrics metrics(font());
    return { metrics.horizontalAdvance(text()) + 3 * margin + 12, metrics.height() + 2 * margin + 4 };
}

QRect TambrixPicker::menuPanel() const { return list->rect(); }

QSize TambrixPicker::minimumSizeHint() const { return { 4 * margin, sizeHint().height() }; }

bool TambrixPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list && event->type() == QEvent::Show)
    {
        // Qt opens it at the control's left edge; narrowed and moved, it sits centred under the control.
        list->setFixedWidth(std::max(width() - menuInset, 0));
        list->move(mapToGlobal(QPoint(menuInset / 2, 0)).x(), list->pos().y());
    }
    else if (watched == list && event->type() == QEvent::Resize)
    {
        QPainterPath panel;
        panel.addRoundedRect(QRectF(list->rect()), menuRadius, menuRadius);
        list->setMask(QRegion(panel.toFillPolygon().toPolygon()));
    }
    return QToolButton::eventFilter(watched, event);
}

void TambrixPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    face.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(face, isDown() ? faceColour.darker(104) : faceColour);
    // Framed, so the control reads as one on a page of nearly its own colour.
    painter.setPen(QPen(menuBorder, 1));
    painter.drawPath(face);

    const TextStyle& style = Theme::text(Theme::TextRole::titleSmall);
    const int chevron = 8;
    const QRect textArea = rect().adjusted(margin, margin, -(2 * margin + chevron), -margin);
    painter.setFont(font());
    painter.setPen(style.color);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));

    // The drop-down mark at the right end.
    const QPointF centre(width() - margin - chevron / 2.0, height() / 2.0);
    QPen pen(style.color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const qreal half = chevron / 2.0;
    painter.drawPolyline(QList<QPointF> { centre + QPointF(-half, -half / 2), centre + QPointF(0, half / 2), centre + QPointF(half, -half / 2) });
}
