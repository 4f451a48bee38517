/*
 * Builds pages in windows of several sizes and languages and measures the shown widgets for text
 * and geometry that do not fit. checkLayouts takes a cell from building through settling to a
 * picture, then hands the window to layoutFaults, which runs the check functions over the widget
 * tree; they append readable lines to one shared list, and those become test failures. The order
 * matters: positions are read after the wait for the layout to stop moving, since a half-settled
 * page would give false faults. Dynamic properties on widgets switch single checks off.
 */
#include "LayoutCheck.h"

#include "EventLoopWait.h"
#include "LocalizationScope.h"
#include "screens/root/MainLayout.h"
#include "utils/AppLocalization.h"
#include "utils/WorkerPool.h"
#include "utils/styles/TambrixStyle.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace tambrix::test {

namespace {

// Half a pixel of rounding either way is not a fault.
constexpr int slack = 1;
// A button's title closer to its rim than this looks glued to it.
constexpr qreal titleRimRoom = 8;
// Two texts on one line closer than this (less than a blank) read as one.
constexpr qreal textGap = 4;

// Where every shown widget of the window lies.
QList<QRect> placesOf(const QWidget* window)
{
    // In window coordinates, so a widget that moves along with its ancestor counts as moved; one
    // that appears or hides changes the list's length and counts too.
    QList<QRect> places;
    for (const QWidget* widget : window->findChildren<const QWidget*>())
        if (widget->isVisible())
            places.append(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    return places;
}

// A column whose labels wrap settles over several turns of the loop: each turn's heights for the widths
// give the next turn its widths. The page is judged once nothing has moved for a few turns running, never
// on a turn in between (at most two seconds).
void waitForSettledPlaces(const QWidget* window)
{
    QList<QRect> last = placesOf(window);
    int still = 0;
    QElapsedTimer clock;
    clock.start();
    // A change resets the count: if the first turn still moves something and the next three do
    // not, the wait ends after four turns. On time-out it returns all the same, and the page is
    // judged as it stands.
    while (still < 3 && clock.elapsed() < 2000)
    {
        runMainLoopFor(5);
        QList<QRect> now = placesOf(window);
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
}

QString nameOf(const QWidget* widget, const QWidget* window)
{
    QStringList chain;
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
    {
        QString part = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            part += QLatin1Char('#') + w->objectName();
        chain.prepend(part);
    }
    // Keeps the outermost part and the innermost three: a chain of A, B, C, D and E becomes A, …,
    // C, D, E.
    if (chain.size() > 4)
        chain = QStringList { chain.first(), QStringLiteral("…") } + chain.mid(chain.size() - 3);
    return chain.join(QLatin1String(" > "));
}

QString box(const QRect& r) { return QStringLiteral("%1×%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

bool isViewportOfScrollArea(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area != nullptr && area->viewport() == widget;
}

// Looks at the widget and then upwards, so a mark on a container covers what it holds. An unset
// property reads as false.
bool marked(const QWidget* widget, const char* property)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->property(property).toBool())
            return true;
    return false;
}

// The widgets a layout places itself, through its nested layouts; the pages of a stack share one place.
void collectPlaced(const QLayout* layout, std::vector<QWidget*>& placed)
{
    if (qobject_cast<const QStackedLayout*>(layout) != nullptr)
        return;
    // A child widget's own layout is not entered; it is looked at when layoutFaults reaches that
    // widget. Spacers are neither widget nor layout and drop out.
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            placed.push_back(widget);
        else if (QLayout* inner = item->layout())
            collectPlaced(inner, placed);
    }
}

void checkScrollBar(const QAbstractScrollArea* area, const QWidget* window, QStringList& faults)
{
    const QScrollBar* bar = area->horizontalScrollBar();
    if (bar == nullptr || bar->maximum() <= 0 || marked(area, "scrollsSideways"))
        return;
    if (bar->isVisible())
        faults << QStringLiteral("%1: horizontal scroll bar (content %2 px wider)")
                      .arg(nameOf(area, window))
                      .arg(bar->maximum());
    else // the bar is switched off: the content's side is cut with no way to reach it
        faults << QStringLiteral("%1: content %2 px wider than the area, cut at its side")
                      .arg(nameOf(area, window))
                      .arg(bar->maximum());
}

void checkCut(const QWidget* widget, const QWidget* window, QStringList& faults)
{
    const QWidget* parent = widget->parentWidget();
    // Content in a viewport may well be larger than it. The marks here are read from the widget or
    // its direct parent alone, not inherited as with marked().
    if (parent == nullptr || widget->isWindow() || isViewportOfScrollArea(parent) || widget->property("mayOverhang").toBool()
        || parent->property("revealsPart").toBool())
        return;
    const QRect geometry = widget->geometry();
    if (geometry.isEmpty())
        return;
    // The slack forgives an overhang of a pixel; it must not turn a neighbour parked against the edge
    // (a carousel's next slide) into a cut one.
    const QRect area = parent->rect().adjusted(-slack, -slack, slack, slack);
    // In a parent 100 px wide, a child 20 px wide at x 81 is forgiven its one pixel, at 95 it is
    // cut, and at 100 it is parked: it touches the widened area but not the parent's own
    // rectangle.
    if (area.contains(geometry) || !parent->rect().intersects(geometry))
        return;
    faults << QStringLiteral("%1: %2 cut by its parent of %3")
                  .arg(nameOf(widget, window), box(geometry), box(parent->rect()));
}

void checkOverlaps(const QWidget* parent, const QWidget* window, QStringList& faults)
{
    if (parent->layout() == nullptr)
        return;
    std::vector<QWidget*> placed;
    collectPlaced(parent->layout(), placed);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
        {
            const QWidget* a = placed[i];
            const QWidget* b = placed[j];
            if (!a->isVisible() || !b->isVisible() || a->geometry().isEmpty() || b->geometry().isEmpty()
                || a->property("mayOverlap").toBool() || b->property("mayOverlap").toBool())
                continue;
            const QRect common = a->geometry().intersected(b->geometry());
            // Both sides must exceed the slack: a shared strip of 1 by 50 px is rounding, 2 by 2
            // is an overlap.
            if (common.width() > slack && common.height() > slack)
                faults << QStringLiteral("%1 and %2 overlap by %3")
                              .arg(nameOf(a, window), nameOf(b, window), box(common));
        }
}

void checkLabel(const QLabel* label, const QWidget* window, QStringList& faults)
{
    if (label->text().isEmpty() || label->width() <= 0)
        return;
    // A wrapping label can trade width for height, so its height at the present width decides; the
    // other kind must fit its size hint both ways. With the slack, a text that needs 41 px passes
    // in 40 and one that needs 42 does not.
    const bool cut = label->wordWrap()
        ? label->heightForWidth(label->width()) > label->height() + slack
        : label->sizeHint().width() > label->width() + slack || label->sizeHint().height() > label->height() + slack;
    if (cut)
        faults << QStringLiteral("%1: text \"%2\" does not fit %3 (needs %4×%5)")
                      .arg(nameOf(label, window), label->text().left(40), box(label->geometry()))
                      .arg(label->sizeHint().width())
                      .arg(label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height());
}

void checkButton(const QAbstractButton* button, const QWidget* window, QStringList& faults)
{
    // A TambrixButton reports its own body, padding and title font, so it is measured by those and
    // returns before the plain check below, which uses the widget's whole width.
    if (const auto* tambrix = qobject_cast<const TambrixButton*>(button))
    {
        const QRect body = tambrix->bodyRect();
        if (body.height() + slack < tambrix->sizeHeight())
            faults << QStringLiteral("%1: button \"%2\" is %3 high, its size is %4")
                          .arg(nameOf(button, window), button->text())
                          .arg(body.height())
                          .arg(tambrix->sizeHeight());
        if (tambrix->drawsTitle() && !button->text().isEmpty() && !tambrix->isLoading())
        {
            const QMargins pad = tambrix->padding();
            const qreal room = body.width() - pad.left() - pad.right();
            const qreal needed = QFontMetricsF(tambrix->labelFont()).horizontalAdvance(button->text());
            // With a body of 100 px and 10 px of padding a side, a title of 82 px is too wide for
            // the room of 80. With 4 px of padding a 90 px title fits its 92 but leaves 5 px a
            // side, which the rim test catches.
            if (needed > room + slack)
                faults << QStringLiteral("%1: title \"%2\" needs %3 px, the button has %4")
                              .arg(nameOf(button, window), button->text())
                              .arg(qRound(needed))
                              .arg(qRound(room));
            // The title is centred in the body: what is left on each side is its distance from the rim.
            else if (const qreal side = (body.width() - needed) / 2; side < titleRimRoom)
                faults << QStringLiteral("%1: title \"%2\" touches the button's rim (%3 px of %4 wide)")
                              .arg(nameOf(button, window), button->text())
                              .arg(side, 0, 'f', 1)
                              .arg(body.width());
        }
        return;
    }
    if (button->text().isEmpty())
        return;
    const qreal needed = QFontMetricsF(button->font()).horizontalAdvance(button->text());
    // The style's margins and an icon are not taken off, so this reports just the texts wider than
    // the whole button.
    if (needed > button->width() + slack)
        faults << QStringLiteral("%1: text \"%2\" needs %3 px, the button is %4 wide")
                      .arg(nameOf(button, window), button->text())
                      .arg(qRound(needed))
                      .arg(button->width());
}

// The lines of a text as the text layout breaks it at a width (one line when it does not wrap).
QStringList linesOf(const QString& text, const QFont& font, bool wraps, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // A line needs its width before the next is created, because that width decides where the next
    // one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

// Where a label's text is painted, in the window: its lines' extent placed by the label's alignment.
struct PaintedText
{
    const QWidget* widget;
    QString text;
    QRectF box;
};

// Works out the text's extent without painting: it reads text, font and alignment from the widget,
// measures the lines, caps the size at the area and aligns it there. Gives nothing for other
// widget types, pictures, editable labels, blank text, and widgets fully clipped or covered.
std::optional<PaintedText> paintedText(const QWidget* widget, const QWidget* window)
{
    QString text;
    QFont font;
    Qt::Alignment alignment;
    bool wraps = false;
    bool rich = false;
    QRect area = widget->contentsRect();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        if (!label->pixmap().isNull() || label->textInteractionFlags().testFlag(Qt::TextEditable))
            return std::nullopt;
        text = label->text();
        font = label->font();
        alignment = label->alignment();
        wraps = label->wordWrap();
        rich = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const int inset = label->margin();
        area = area.adjusted(inset, inset, -inset, -inset);
    }
    else if (const auto* styled = qobject_cast<const StyledText*>(widget))
    {
        text = styled->shownText();
        font = styled->style().font();
        alignment = styled->alignment();
        wraps = styled->wordWrap();
    }
    else
        return std::nullopt;
    if (text.trimmed().isEmpty() || area.isEmpty() || widget->visibleRegion().isEmpty())
        return std::nullopt;
    QSizeF size;
    if (rich)
    {
        QTextDocument document;
        // The document's default margin would make the box larger than the text.
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        if (wraps)
            document.setTextWidth(area.width());
        size = QSizeF(document.idealWidth(), document.size().height());
    }
    else
    {
        const QFontMetricsF metrics(font);
        QStringList lines;
        // Explicit breaks are split off first, then each paragraph wraps on its own. Lines are
        // trimmed because the blank a line broke at still belongs to it and would widen the
        // extent.
        for (const QString& paragraph : text.split(QLatin1Char('\n')))
            for (const QString& line : linesOf(paragraph, font, wraps, area.width()))
                lines << line.trimmed();
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        size = QSizeF(widest, metrics.height() * lines.size());
    }
    // What does not fit is capped at the area, so a text too long for its own widget does not
    // count as reaching its neighbour.
    size = size.boundedTo(QSizeF(area.size()));
    // A 40 px text aligned right in an area 100 px wide at x 10 gets the box from 70 to 110. In a
    // right-to-left widget left and right swap unless the alignment is absolute.
    const QRect placed = QStyle::alignedRect(widget->layoutDirection(), alignment, size.toSize(), area);
    return PaintedText { widget, text, QRectF(placed).translated(widget->mapTo(window, QPoint(0, 0))) };
}

// Two texts side by side on one line whose painted ends meet: a label running into the value beside it.
void checkNeighbouringTexts(const QWidget* window, QStringList& faults)
{
    std::vector<PaintedText> texts;
    // Here a mayOverlap mark on a container exempts the texts inside, while checkOverlaps reads it
    // from the two widgets themselves.
    for (const QWidget* widget : window->findChildren<const QWidget*>())
        if (widget->isVisible() && !marked(widget, "mayOverlap"))
            if (std::optional<PaintedText> painted = paintedText(widget, window))
                texts.push_back(std::move(*painted));
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
        {
            const PaintedText* left = &texts[i];
            const PaintedText* right = &texts[j];
            if (left->widget->isAncestorOf(right->widget) || right->widget->isAncestorOf(left->widget))
                continue;
            if (right->box.center().x() < left->box.center().x())
                std::swap(left, right);
            // On one line: their boxes share most of the lower one's height.
            const qreal shared = std::min(left->box.bottom(), right->box.bottom()) - std::max(left->box.top(), right->box.top());
            // Two boxes 20 px high, one 8 px lower, share 12 px and are on one line; at 12 px
            // lower they share 8, less than half, and are skipped. Boxes with a space between them
            // give a negative share.
            if (shared < 0.5 * std::min(left->box.height(), right->box.height()))
                continue;
            const qreal gap = right->box.left() - left->box.right();
            // A left text ending at 100 and a right one starting at 103 are 3 px apart and
            // reported; at 104 they pass. Overlapping texts give a negative gap and are reported
            // as well, unless the right one ends within the left one's extent.
            if (gap < textGap && right->box.right() > left->box.right())
                faults << QStringLiteral("%1 \"%2\" runs into %3 \"%4\" (%5 px apart)")
                              .arg(nameOf(left->widget, window), left->text.left(30), nameOf(right->widget, window), right->text.left(30))
                              .arg(gap, 0, 'f', 1);
        }
}

} // namespace

QStringList layoutFaults(const QWidget* window)
{
    QStringList faults;
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets)
    {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        checkCut(widget, window, faults);
        checkOverlaps(widget, window, faults);
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
            checkScrollBar(area, window, faults);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(label, window, faults);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(button, window, faults);
    }
    // Runs once over the whole window, since neighbouring texts can sit under different parents.
    checkNeighbouringTexts(window, faults);
    return faults;
}

QString LayoutCell::name() const
{
    return QStringLiteral("%1x%2-%3").arg(window.width()).arg(window.height()).arg(language);
}

QStringList wrappedLines(const QLabel* label)
{
    // An unset indent is negative and counts as zero here: 200 px of contents with a margin of 4
    // leave 192 for the text.
    const qreal width = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
    return linesOf(label->text(), label->font(), label->wordWrap(), width);
}

std::vector<LayoutCell> layoutCells()
{
    std::vector<LayoutCell> cells;
    for (const QSize size : { QSize(831, 751), QSize(1440, 900) })
        for (const char* language : { "en", "de", "ja" })
            cells.push_back({ size, QString::fromLatin1(language) });
    return cells;
}

void checkLayouts(const std::vector<LayoutPage>& pages, const std::vector<LayoutCell>& cells)
{
    // Fonts and style come first, since the sizes taken while building depend on them.
    Theme::registerFonts();
    TambrixStyle::install();
    QDir().mkpath(QStringLiteral("artefacts/layout"));
    for (const LayoutPage& page : pages)
        for (const LayoutCell& cell : cells)
        {
            SCOPED_TRACE((page.name + QLatin1Char(' ') + cell.name()).toStdString());
            QWidget window;
            window.resize(cell.window);
            window.setAutoFillBackground(true);
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, Theme::background);
            window.setPalette(palette);
            new LocalizationScope(&window, { cell.language });
            // Code without a widget of its own reads the catalogue above the application's root: this window's.
            const QPointer<QWidget> previousRoot = AppLocalization::applicationRoot();
            AppLocalization::setApplicationRoot(&window);
            QWidget* host = &window;
            if (page.inTabColumn)
            {
                auto* row = new QHBoxLayout(&window);
                row->setContentsMargins(0, 0, 0, 0);
                host = new QWidget(&window);
                host->setFixedWidth(MainLayout::tabColumnWidth);
                row->addWidget(host);
                row->addStretch(1);
            }
            auto* column = new QVBoxLayout(host);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            QWidget* built = page.build(host);
            ASSERT_NE(built, nullptr);
            // A builder may have placed the page itself, in the column or deeper, or made it a
            // window; a direct child left without a place is added, or it would not follow the
            // host's size.
            if (built->parentWidget() == host && column->indexOf(built) < 0 && !built->isWindow())
                column->addWidget(built);
            window.show();
            QApplication::processEvents();
            if (page.settle)
                page.settle();
            // Pictures decoded on the worker pool are drawn once they are there.
            workerPool().waitForDone(3000);
            // Comes after the pool: these turns of the loop also deliver what the workers posted,
            // before positions and the picture are taken.
            waitForSettledPlaces(&window);
            // Saved before the faults are reported and before inspect can change the page.
            window.grab().save(QStringLiteral("artefacts/layout/%1-%2.png").arg(page.name, cell.name()));
            // ADD_FAILURE does not return, so the cell's faults are all listed and the next cells
            // still run.
            for (const QString& fault : layoutFaults(&window))
                ADD_FAILURE() << page.name.toStdString() << " at " << cell.name().toStdString() << ": "
                              << fault.toStdString();
            if (page.inspect)
                page.inspect(&window);
            // Restored before the window is destroyed at the end of the pass; the QPointer has
            // turned null if the former root died meanwhile.
            AppLocalization::setApplicationRoot(previousRoot);
        }
}

} // namespace tambrix::test
