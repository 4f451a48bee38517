#pragma once

#include "ControlItem.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class TambrixSwitchItemWidget;

// A row of entries over a rounded track with a draggable thumb under the selected one. The caller holds the
// selection: clicks and drops report a position through the selection action.
class TambrixSegmentedControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int controlHeight = 40;

    struct Options
    {
        QList<ControlItem> entries {};
        int selected = 0;
        bool enabled = true;
        std::function<void(int)> onSelect {};
        QColor selectedColor = QColor(0, 127, 213);
        QColor glowColor = QColor(0xFFEFEFEF);
    };

    explicit TambrixSegmentedControl(Options options, QWidget* parent = nullptr);

    void setSelected(int position);
    // New entries of the same count, such as the titles in another language.
    void setEntries(QList<ControlItem> entries);
    void setControlEnabled(bool enabled);
    int selected() const { return options.selected; }
    TambrixSwitchItemWidget* thumb() const { return thumbWidget; }
    // The platform's selection haptic; a no-op on the desktop, replaceable so tests can count it.
    void setSelectionHaptic(std::function<void()> haptic) { selectionHaptic = std::move(haptic); }

    QRect entryRect(int position) const;
    QColor entryColor(int position) const;
    QFont entryFont(int position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Labels;
    void snapped(int position);

    Options options;
    TambrixSwitchItemWidget* thumbWidget = nullptr;
    QWidget* labels = nullptr;
    std::function<void()> selectionHaptic = [] {};
};
