#pragma once

#include "models/database/Tooltip.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <vector>

class QVBoxLayout;
class TambrixButton;
class TooltipTextBlock;

// A course or chapter text whose tooltip words open the tooltip player and whose "[BUTTON]" marker becomes
// the button to the drum-kit tour. A long text without the marker can be collapsed to 147 points with a
// "Read More" band; a tap on the text toggles it.
class TooltipWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int collapsedHeight = 147;
    static constexpr int bandHeight = 148;

    TooltipWidget(std::vector<Tooltip> tooltips, QString text, bool collapsingAllowed, QWidget* parent);

    // A rebuild with another text; the collapsed mark keeps its value.
    void setText(const QString& text);

    bool isCollapsible() const;
    bool isCollapsed() const { return collapsed; }
    const std::vector<TooltipTextBlock*>& blocks() const { return textBlocks; }
    TambrixButton* drumKitButton() const { return button; }

    QCoro::Task<> openTooltip(Tooltip tooltip);
    QCoro::Task<> openDrumKitTour();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void build();
    void toggle();
    int contentHeight(int width) const;
    void place();

    std::vector<Tooltip> tooltips;
    QString received;
    bool allowed;
    bool collapsed = true;
    QWidget* content;
    QVBoxLayout* column;
    QWidget* band;
    std::vector<TooltipTextBlock*> textBlocks;
    TambrixButton* button = nullptr;
};
