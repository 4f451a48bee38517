#pragma once

#include "models/enums/AppearanceType.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <vector>

// The preview card of one appearance: the rounded gradient preview with the highway over it, and below it
// the radio mark and the appearance's title. The whole card is one button. The current appearance's card is
// outlined in blue; the others cast a soft shadow.
class AppearanceButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int previewWidth = 140;
    static constexpr int previewHeight = 190;
    static constexpr int margin = 8; // room for the outline and the shadow
    static constexpr int choiceRowHeight = 24;
    static constexpr qreal outlineWidth = 1.5;
    static inline const QColor outlineColour { 0xFF007FD5 };

    AppearanceButton(AppearanceType type, std::function<void()> onPressed, QWidget* parent = nullptr);

    // The colours of the preview, whether this is the current appearance, and the current accent.
    void setState(std::vector<QColor> colors, bool selected, int accent);

    AppearanceType type() const { return appearance; }
    bool isSelected() const { return selected; }
    // Where the preview box lies in the widget.
    QRectF previewRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppearanceType appearance;
    std::vector<QColor> colors;
    bool selected = false;
    int accent = 0;
};
