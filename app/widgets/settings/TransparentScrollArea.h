#pragma once

#include <QScrollArea>

// The scrolling column of a settings page: no frame, no sideways scrolling, and the page's own background
// showing through.
class TransparentScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit TransparentScrollArea(QWidget* body, QWidget* parent = nullptr);
};
