#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace tambrix::test {

// What a user would call a page that does not fit, found by walking every visible widget of a window:
// - a horizontal scroll bar that can scroll, or content wider than its area whose bar is switched off, on a
//   scroll area not marked as scrolling sideways by design (the dynamic property "scrollsSideways");
// - a child cut by its parent (partly outside the parent's area; a child wholly outside is parked, not cut),
//   unless the parent is a scroll area's viewport or shows a part of its child by design (the dynamic property
//   "revealsPart": a panel that opens), or the child is marked "mayOverhang";
// - two siblings placed by the same layout that overlap, unless one is marked "mayOverlap";
// - a label or text button whose text does not fit its box (it would be elided or cut);
// - a TambrixButton whose body is lower than its size's height, or whose title comes within 8 px of its rim;
// - two texts (labels) side by side on one line less than a blank apart, so a label runs into the value
//   beside it, unless one is marked "mayOverlap".
// Each fault is one line naming the widget by its chain of object names and classes.
QStringList layoutFaults(const QWidget* window);

// A word-wrapped label's lines as it lays them out at its present width, in order.
QStringList wrappedLines(const QLabel* label);

// The two window sizes and three languages every page is tried at.
struct LayoutCell
{
    QSize window;
    QString language;
    QString name() const;
};
std::vector<LayoutCell> layoutCells();

// Builds each page into a fresh window of every cell's size, under a catalogue of the cell's language, lets it
// settle, writes artefacts/layout/<page>-<cell>.png and reports every fault as a test failure. The builder
// receives its host (the window, or the 375-point tab column at the window's left for the pages that live
// there) and returns the page it made under it; a page without a place in the host's column layout is added
// to it. settle() runs between showing and checking (for pages that load or animate in).
struct LayoutPage
{
    QString name;
    std::function<QWidget*(QWidget* host)> build;
    std::function<void()> settle {};
    bool inTabColumn = false;
    // Page-specific checks of what the window shows, run in every cell after the common ones (the cell's
    // language and size are the window's).
    std::function<void(QWidget* window)> inspect {};
};
void checkLayouts(const std::vector<LayoutPage>& pages, const std::vector<LayoutCell>& cells = layoutCells());

} // namespace tambrix::test
