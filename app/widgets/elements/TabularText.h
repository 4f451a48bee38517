#pragma once

#include "utils/styles/Theme.h"

#include <QLabel>

// A one-line text whose digits stand in cells as wide as the widest digit (tabular figures), so a number
// that changes does not make its neighbours jump. Other characters keep their own width.
class TabularText : public QLabel
{
    Q_OBJECT
public:
    explicit TabularText(Theme::TextRole role, QWidget* parent = nullptr);

    // The width of the line as drawn.
    int drawnWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle style;
};
