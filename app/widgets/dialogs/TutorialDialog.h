#pragma once

#include "TutorialPlacement.h"

#include <QColor>
#include <QWidget>

class QLabel;
class TambrixButton;

// A first-use explanation as a speech bubble laid out in the box it is given: a white card (top corners
// rounded 20) with the title, a "Next" or "Done" button and the body, an orange strip under it, and an arrow
// at `arrowOffset` from the box's left edge pointing at the explained control. The button and a click
// beside the card close the bubble's route.
class TutorialDialog : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor orange { 0xFFFF7F00 };
    static inline const QString arrowAsset = QStringLiteral("assets/images/courses/arrow-up.png");
    static constexpr QSizeF arrowSize = TutorialPlacement::arrowSize;
    static constexpr int stripHeight = 8;
    static constexpr int sideInset = 16; // the empty space left, above and right of the card
    static constexpr int cardMargin = 32; // the card's inner margin

    struct Content
    {
        QString title {};
        QString text {};
        QColor textColour {}; // the large body style's own colour unless given
        bool isLast = false;
        double arrowOffset = 0;
        TutorialPlacement::Arrow arrow = TutorialPlacement::Arrow::down;
        QString buttonLabel {}; // none: "Done" or "Next" by isLast
    };

    // Texts of the buttons come from the application's catalogue.
    explicit TutorialDialog(Content content, QWidget* parent = nullptr);

    const Content& content() const { return shown; }
    // The arrow's rectangle in the bubble, as painted.
    QRectF arrowRect() const;
    // The box the bubble takes in place of `box` (a longer text or another language needs more lines): as given
    // while the card fits; else a downward bubble's empty inset above the card gives way first, then half of the
    // card's space above its title, then the box grows away from the arrow's side, so that the arrow stays where
    // it points.
    QRect placedIn(const QRectF& box);
    QWidget* card() const { return cardWidget; }
    TambrixButton* button() const { return closeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Content shown;
    QWidget* cardWidget = nullptr;
    TambrixButton* closeButton = nullptr;
};
