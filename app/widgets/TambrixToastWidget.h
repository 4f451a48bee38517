#pragma once

#include "OverlayCard.h"

#include <functional>
#include <optional>

class ImageButton;

// The view of one toast: a card across the full width at the top of its overlay, with an image or a
// description, the message and a close button.
class TambrixToastWidget : public OverlayCard
{
    Q_OBJECT
public:
    struct Content
    {
        QString message;
        std::optional<QString> description;
        QString imageAsset;
        std::function<void()> onTap; // none: the body does nothing
        // The description can be selected and copied (an address the user is to open himself).
        bool selectableDescription = false;
    };

    // Takes its place at the top of the overlay (the navigator) and starts.
    TambrixToastWidget(Content content, QWidget* overlay);

    QWidget* closeButton() const;
    // The picture beside the message (none shows while a description is).
    const QString& imageAsset() const { return content.imageAsset; }

protected:
    QPainterPath shape(const QRectF& card) const override;
    QRect restingGeometry(int overlayWidth, int height) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Content content;
    ImageButton* close = nullptr;
};
