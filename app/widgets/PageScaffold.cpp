/*
 * Builds a page from an optional bar above a body widget, then keeps the bar's title centred and
 * elided and its back button in step with the navigator. The constructor lays everything out from
 * Options. Later a new item text measures the side slots again, and a new title or title width
 * elides again from the stored full title. Showing the page finds its navigator and subscribes to
 * its stack changes, each of which decides anew whether the implied back button is visible.
 * Without a bar the item and title pointers stay null, which the methods test first.
 */
#include "PageScaffold.h"

#include "TopBarCloseIcon.h"
#include "utils/navigation/NavigationControls.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor itemColour = Theme::grey;                 // the page frame's primary colour
const QColor disabledColour(0x78, 0x78, 0x80, 0x48);   // the faint grey fill of a disabled item

class TopBarTextButton : public QAbstractButton
{
public:
    TopBarTextButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
    {
        setText(text);
        setFont(Theme::text(Theme::TextRole::titleSmall).lighter().font());
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        // The hint is the text's width plus 16, so a text 50 wide asks for 66. balanceSlots()
        // sizes both side slots from this value.
        const QFontMetrics metrics(font());
        return { metrics.horizontalAdvance(text()) + 16, PageScaffold::topBarHeight };
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        QColor colour = isEnabled() ? itemColour : disabledColour;
        if (isDown())
            colour.setAlphaF(0.4);
        painter.setPen(colour);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

class TopBarIconButton : public QAbstractButton
{
public:
    enum class Glyph
    {
        close,
        back,
    };
    TopBarIconButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph(glyph)
    {
        setCursor(Qt::PointingHandCursor);
    }
    // qRound(29.5) gives 30, so an icon item asks for 38 by 44.
    QSize sizeHint() const override { return { qRound(PageScaffold::iconSize) + 8, PageScaffold::topBarHeight }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor colour = isEnabled() ? itemColour : disabledColour;
        if (isDown())
            colour.setAlphaF(0.4);
        const qreal s = PageScaffold::iconSize;
        // QRect::center() names a whole pixel; the added half moves the box's centre to the middle
        // of that pixel.
        const QRectF box(rect().center().x() - s / 2 + 0.5, rect().center().y() - s / 2 + 0.5, s, s);
        if (glyph == Glyph::close)
        {
            TopBarCloseIcon::paint(painter, box, colour);
            return;
        }
        QPen pen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // A left-pointing chevron, 9 wide and 18 high, drawn as two strokes that meet 5 to the
        // left of the centre.
        const QPointF c = box.center();
        painter.drawPolyline(QPolygonF({ c + QPointF(4, -9), c + QPointF(-5, 0), c + QPointF(4, 9) }));
    }

private:
    Glyph glyph;
};

} // namespace

PageScaffold::PageScaffold(Options options, QWidget* parent)
    : QWidget(parent), background(options.backgroundColor), tag(options.heroTag), child(options.child)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    if (options.showTopBar)
    {
        bar = new QWidget(this);
        bar->setFixedHeight(topBarHeight);
        NavigationControls::mark(bar);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(8, 0, 8, 0);

        // A leading item without an action of its own closes the page, so it is always enabled,
        // whereas a trailing item without an action is disabled.
        Action leadingAction = options.onLeadingPressed ? options.onLeadingPressed : [this] { closePage(); };
        leading = topBarItem(this, options.leadingStyle, options.leadingText, leadingAction);
        if (leading == nullptr && options.automaticallyImplyLeading)
        {
            // A back button of the bar's own, shown only while there is a page to go back to.
            leading = new TopBarIconButton(TopBarIconButton::Glyph::back, bar);
            QObject::connect(leading, &QAbstractButton::clicked, this, [this] { closePage(); });
            leading->setVisible(false);
            // updateImpliedBack() knows the button by this name. A leading item that came from the
            // options lacks it and so is never hidden.
            leading->setObjectName(QStringLiteral("impliedBack"));
        }

        // With a custom trailing widget trailingButton stays null, so trailingItem() returns null
        // and setTrailingText() does nothing.
        if (options.trailing != nullptr)
            trailingButton = nullptr;
        else
            trailingButton = topBarItem(this, options.trailingStyle, options.trailingText, options.onTrailingPressed);

        title = new QLabel(bar);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(Theme::text(Theme::TextRole::headlineSmall).font());
        QPalette palette = title->palette();
        palette.setColor(QPalette::WindowText, Theme::text(Theme::TextRole::headlineSmall).color);
        title->setPalette(palette);
        title->setTextFormat(Qt::PlainText);
        title->setMinimumWidth(0);
        // Ignored keeps the text's own width out of the layout: a long title can't push the bar
        // wider, and the text set by elideTitle() during a resize doesn't change the width it was
        // measured for.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        fullTitle = options.title.value_or(QString());
        title->setText(fullTitle);
        title->installEventFilter(this); // elided again whenever the bar gives it a new width

        // Leading and trailing slots of equal width keep the title centred on the bar.
        leadingSlot = new QWidget(bar);
        auto* leadingRow = new QHBoxLayout(leadingSlot);
        leadingRow->setContentsMargins(0, 0, 0, 0);
        if (leading != nullptr)
        {
            // topBarItem() made the button a child of the page; it moves into the slot whose fixed
            // width centres the title.
            leading->setParent(leadingSlot);
            leadingRow->addWidget(leading);
        }
        leadingRow->addStretch();
        trailingSlot = new QWidget(bar);
        auto* trailingRow = new QHBoxLayout(trailingSlot);
        trailingRow->setContentsMargins(0, 0, 0, 0);
        trailingRow->addStretch();
        trailingWidget = options.trailing != nullptr ? options.trailing : trailingButton;
        if (trailingWidget != nullptr)
        {
            trailingWidget->setParent(trailingSlot);
            trailingRow->addWidget(trailingWidget);
        }
        // Needs both items and both slots to exist. A hidden back button counts with its full
        // hint, so the title doesn't shift when the arrow appears or goes.
        balanceSlots();
        row->addWidget(leadingSlot);
        row->addWidget(title, 1);
        row->addWidget(trailingSlot);
        layout->addWidget(bar);
    }
    // The body takes all the height below the bar. Without a body the stretch takes it instead and
    // holds the bar at the top.
    if (!child.isNull())
    {
        child->setParent(this);
        layout->addWidget(child, 1);
    }
    else
        layout->addStretch(1);
    setAutoFillBackground(false);
}

QAbstractButton* PageScaffold::topBarItem(QWidget* context, std::optional<TopBarStyle> style,
                                          std::optional<QString> text, Action action)
{
    // A style wins over a text when both are given; with neither there is no item and the result
    // is null.
    QAbstractButton* button = nullptr;
    if (style.has_value())
        button = new TopBarIconButton(TopBarIconButton::Glyph::close, context);
    else if (text.has_value())
        button = new TopBarTextButton(*text, context);
    else
        return nullptr;
    button->setEnabled(static_cast<bool>(action));
    // Calling an empty std::function throws, so only a real action is connected. The lambda holds
    // its own copy, and the connection ends with the button.
    if (action)
        QObject::connect(button, &QAbstractButton::clicked, button, [action] { action(); });
    return button;
}

void PageScaffold::closePage()
{
    // Closing the only page of a navigator is refused by it; then nothing happens.
    if (auto* navigator = Navigator::of(this))
        navigator->maybePop();
}

void PageScaffold::setTitle(const QString& text)
{
    // The full text is kept apart from the label, which may hold only a shortened form of it.
    fullTitle = text;
    elideTitle();
}

void PageScaffold::setLeadingText(const QString& text)
{
    if (leading == nullptr)
        return;
    // A longer or shorter text changes the button's hint, so the slots must be measured again.
    leading->setText(text);
    balanceSlots();
}

void PageScaffold::setTrailingText(const QString& text)
{
    if (trailingButton == nullptr)
        return;
    trailingButton->setText(text);
    balanceSlots();
}

void PageScaffold::balanceSlots()
{
    // Both slots as wide as the wider item, so the title is centred and gets the rest of the bar.
    auto itemWidth = [](const QWidget* item) { return item != nullptr ? item->sizeHint().width() : 0; };
    // A leading item 66 wide with no trailing item gives two slots of 66. The slots exist whenever
    // this runs, since the setters return early unless the bar's own button was made.
    const int side = std::max(itemWidth(leading), itemWidth(trailingWidget));
    leadingSlot->setFixedWidth(side);
    trailingSlot->setFixedWidth(side);
}

void PageScaffold::elideTitle()
{
    // resizeEvent() also comes here on pages without a bar.
    if (title == nullptr)
        return;
    // Cutting from fullTitle rather than from the label's present text lets the title grow back
    // when the bar widens.
    title->setText(title->fontMetrics().elidedText(fullTitle, Qt::ElideRight, std::max(0, title->width())));
    // The tooltip offers the whole title only while the label shows a cut one.
    title->setToolTip(title->text() != fullTitle ? fullTitle : QString());
}

bool PageScaffold::eventFilter(QObject* watched, QEvent* event)
{
    // balanceSlots() can change the title's width while the page keeps its size, which
    // resizeEvent() alone would miss.
    if (watched == title && event->type() == QEvent::Resize)
        elideTitle();
    return QWidget::eventFilter(watched, event);
}

void PageScaffold::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

void PageScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elideTitle();
    updateImpliedBack();
}

void PageScaffold::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Follow the navigator the page ended up on: the back button shows while there is a page to go back to.
    Navigator* navigator = Navigator::of(this);
    // Connecting only on a change keeps a page that is hidden and shown again from being
    // subscribed twice.
    if (navigator != watchedNavigator.data())
    {
        // A page moved to another navigator drops the old one's signals, so that stack no longer
        // triggers updates here.
        if (!watchedNavigator.isNull())
            disconnect(watchedNavigator, nullptr, this, nullptr);
        watchedNavigator = navigator;
        if (navigator != nullptr)
            connect(navigator, &Navigator::stackChanged, this, &PageScaffold::updateImpliedBack);
    }
    updateImpliedBack();
}

void PageScaffold::updateImpliedBack()
{
    if (leading == nullptr || leading->objectName() != QLatin1String("impliedBack"))
        return;
    // A page below this one in its navigator's stack means there is somewhere to go back to.
    Navigator* navigator = Navigator::of(this);
    bool below = false;
    if (navigator != nullptr)
    {
        const auto& stack = navigator->stack();
        // Starts at 1 because the bottom page has nothing below it. With a stack of two pages, a
        // scaffold in the second (index 1) shows the arrow and one in the first (index 0) doesn't.
        // The scaffold may be the page itself or sit deeper inside it.
        for (size_t i = 1; i < stack.size(); ++i)
        {
            const QWidget* page = stack[i]->page();
            if (page != nullptr && (page == this || page->isAncestorOf(this)))
                below = true;
        }
    }
    leading->setVisible(below);
}
