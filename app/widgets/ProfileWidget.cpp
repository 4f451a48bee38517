/*
 * Builds a fixed-height list row from up to three parts, a wrapping label, a caller's widget and
 * an arrow, and paints a rounded background behind them. The parts are child widgets placed by a
 * layout, so painting draws only the background and its pressed shade. The whole row is the
 * button: label and arrow let the mouse through to it, and a click runs the action if one was
 * given.
 */
#include "ProfileWidget.h"

#include "utils/PhraseBreaks.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

const QColor rowColour { 0xFFF8F8F8 };

// The arrow that says the row opens a page.
class DisclosureIcon : public QWidget
{
public:
    explicit DisclosureIcon(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(7, 12);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("disclosureIcon"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // One renderer serves all arrows; the image is loaded at the first paint and kept.
        static QSvgRenderer renderer(AssetPath::resource(QStringLiteral("assets/images/general/disclosure-icon.svg")));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, rect());
    }
};

} // namespace

ProfileWidget::ProfileWidget(Options options, QWidget* parent) : QAbstractButton(parent)
{
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A row without an action keeps the normal cursor and is skipped by keyboard focus.
    if (options.onPressed)
    {
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [action = std::move(options.onPressed)] { action(); });
    }
    else
        setFocusPolicy(Qt::NoFocus);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideSpace, 0, sideSpace, 0);
    row->setSpacing(0);
    if (options.label)
    {
        labelWidget = new QLabel(PhraseBreaks::keepPhrasesWhole(*options.label), this);
        labelWidget->setFont(Theme::text(Theme::TextRole::titleMedium).font());
        labelWidget->setTextFormat(Qt::PlainText);
        // Presses on the label's area go to the row, which then counts them as its own click.
        labelWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A label too long for the line beside its value (German) wraps instead of being cut.
        labelWidget->setWordWrap(true);
        row->addWidget(labelWidget, 1);
        row->addSpacing(sideSpace);
    }
    // A plain row (no label, no arrow) gives its content the whole width; otherwise it stands at the end.
    const bool plain = !options.label && !options.disclosure;
    // Only a row with an arrow but no label gets here; the stretch does the label's work of
    // pushing the rest to the end.
    if (!plain && !options.label)
        row->addStretch(1);
    if (options.content != nullptr)
    {
        // The row becomes the parent and so deletes the widget with itself.
        contentWidget = options.content;
        contentWidget->setParent(this);
        if (plain)
            row->addWidget(contentWidget, 1, Qt::AlignVCenter);
        else
            row->addWidget(contentWidget, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (options.disclosure)
    {
        // The gap separates content from arrow; without content the label's own spacing is already
        // there.
        if (contentWidget != nullptr)
            row->addSpacing(sideSpace);
        disclosureWidget = new DisclosureIcon(this);
        row->addWidget(disclosureWidget, 0, Qt::AlignVCenter);
    }
}

void ProfileWidget::setLabel(const QString& text)
{
    // A row built without a label stays without one; the text is dropped.
    if (labelWidget != nullptr)
        labelWidget->setText(PhraseBreaks::keepPhrasesWhole(text));
}

QSize ProfileWidget::sizeHint() const { return { QAbstractButton::sizeHint().width(), rowHeight }; }

void ProfileWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QColor fill = rowColour;
    // Dividing the brightness by 1.04 takes 248 to about 238, a slight darkening while held.
    if (isDown())
        fill = fill.darker(104);
    painter.fillPath(shape, fill);
}
