/*
 * Lays section tiles side by side on a wide content widget, puts the transition markers over them
 * and scrolls the whole. New inputs either restyle the existing entries or, when the markers or
 * the mode differ, replace them all. The tiles and markers keep the order of the stored sections
 * and transitions, which restyling relies on. The stored summary pointer is read on every rebuild
 * and restyle, so it must still be valid then; null means a run.
 */
#include "BigScrubberWidget.h"

#include "BigScrubberItem.h"
#include "BigScrubberTransition.h"

#include "models/run/NoteHighwaySummary.h"
#include "models/run/SongSections.h"
#include "utils/DraggableScrollBehavior.h"

#include <QScrollBar>

namespace {

// Lists of different lengths are unequal; otherwise entries are compared pairwise by index and
// note alone.
bool sameIndices(const std::vector<Midi>& a, const std::vector<Midi>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const Midi& x, const Midi& y) { return x.index == y.index && x.note == y.note; });
}

} // namespace

BigScrubberWidget::BigScrubberWidget(Inputs inputs, QWidget* parent)
    : QScrollArea(parent), in(std::move(inputs)), content(new QWidget)
{
    setObjectName(QStringLiteral("bigScrubber"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setProperty("scrollsSideways", true); // the strip is dragged and scrolled to the section shown
    // The content keeps the fixed size that rebuild gives it instead of shrinking to the viewport,
    // which is what leaves something to scroll.
    setWidgetResizable(false);
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    setWidget(content);
    DraggableScrollBehavior::apply(this);
    rebuild();
}

// Four sections take 220 + 300 + 300 + 220 = 1040 on the summary, and 1088 on a run with a spacer
// of 24 at both ends.
int BigScrubberWidget::contentWidth() const
{
    int width = in.summary == nullptr ? 2 * runSpacer : 0;
    const int n = int(in.sections.size());
    for (int k = 0; k < n; ++k)
        width += BigScrubberItem::widthFor(k, n);
    return width;
}

// Letters and the run or summary mode are fixed when an entry is built, so a change in either
// needs new entries. Swapping one summary for another does not, since restyling reads the results
// afresh.
bool BigScrubberWidget::sameMarkers(const Inputs& other) const
{
    return sameIndices(in.sections, other.sections) && sameIndices(in.transitions, other.transitions)
        && in.jazzSectionNames == other.jazzSectionNames && (in.summary == nullptr) == (other.summary == nullptr);
}

void BigScrubberWidget::setInputs(Inputs inputs)
{
    // Must be worked out before the move below overwrites the old inputs.
    const bool same = sameMarkers(inputs);
    in = std::move(inputs);
    if (same)
        restyle();
    else
        rebuild();
}

void BigScrubberWidget::rebuild()
{
    // A tap may be what brought the new markers: the old entries go once their events are done.
    for (BigScrubberItem* tile : tiles)
    {
        tile->hide();
        tile->deleteLater();
    }
    for (BigScrubberTransition* marker : markers)
    {
        marker->hide();
        marker->deleteLater();
    }
    // Emptied at once, so that no later restyle reaches an entry waiting to be deleted.
    tiles.clear();
    markers.clear();
    const bool summary = in.summary != nullptr;
    const std::vector<QString> letters = SongSections::letters(in.sections, in.jazzSectionNames);
    // Taps reach the current callback, also after a rebuild with a new one.
    const auto tapped = [this](const Midi& marker) {
        if (in.onTap)
            in.onTap(marker);
    };
    int x = summary ? 0 : runSpacer;
    const int n = int(in.sections.size());
    for (int k = 0; k < n; ++k)
    {
        const Midi& section = in.sections[size_t(k)];
        // The summary is asked only when there is one; on a run no section counts as passed.
        BigScrubberItem::State state { in.selected && *in.selected == section, summary && in.summary->sectionPassed(section) };
        auto* tile = new BigScrubberItem(section, k, n, letters[size_t(k)], summary, state, tapped, content);
        tile->move(x, 0);
        // A child added to a parent that is already visible stays hidden until shown, which
        // matters for rebuilds after the first.
        tile->show();
        x += tile->width();
        tiles.push_back(tile);
    }
    for (size_t k = 0; k < in.transitions.size(); ++k)
    {
        const Midi& marker = in.transitions[k];
        BigScrubberTransition::State state { in.selected && *in.selected == marker, summary && in.summary->transitionPassed(k) };
        auto* transition = new BigScrubberTransition(marker, int(k), summary, state, tapped, content);
        transition->show();
        // Keeps the marker above the tiles it overlaps, for painting as well as for taps.
        transition->raise();
        markers.push_back(transition);
    }
    content->setFixedSize(contentWidth(), stripHeight);
}

void BigScrubberWidget::restyle()
{
    const bool summary = in.summary != nullptr;
    for (BigScrubberItem* tile : tiles)
        tile->setState({ in.selected && *in.selected == tile->marker(), summary && in.summary->sectionPassed(tile->marker()) });
    // Passed transitions are looked up by number, so marker k must still belong to transition k;
    // setInputs comes here only when the lists match.
    for (size_t k = 0; k < markers.size(); ++k)
        markers[k]->setState({ in.selected && *in.selected == markers[k]->marker(), summary && in.summary->transitionPassed(k) });
}

// Sets the starting offset again at each resize or show until the strip is visible with a real
// width, as a scroll bar limits its value to the range it has at that moment. After that the flag
// stays set, so later resizes and inputs leave the user's scrolling alone.
void BigScrubberWidget::applyInitialOffset()
{
    if (offsetApplied)
        return;
    horizontalScrollBar()->setValue(qRound(in.initialScrollOffset));
    offsetApplied = isVisible() && viewport()->width() > 0;
}

void BigScrubberWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because it updates the scroll range that the offset has to fit
    // into.
    QScrollArea::resizeEvent(event);
    applyInitialOffset();
}

void BigScrubberWidget::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    applyInitialOffset();
}
