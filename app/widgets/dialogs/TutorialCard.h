#pragma once

#include <QWidget>

class TambrixButton;

// The white card of a tutorial bubble with its orange strip: top corners rounded 20, bottom corners square,
// inner margins as given; a row of the title (taking the free width) and the button, a 24-point gap, then the
// body. The strip is drawn in the card's bottom 8 points.
class TutorialCard : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        QString title {};
        QString body {};
        QColor bodyColour {};
        QString buttonLabel {};
    };

    TutorialCard(const Texts& texts, QMargins margins, QWidget* parent = nullptr);

    TambrixButton* button() const { return closeButton; }
    // Where the row and the body go, for a card that adds its own rows (the tooltip player).
    void addRow(QWidget* row, int spacingBefore);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TambrixButton* closeButton = nullptr;
};
