#pragma once

#include <QPointer>
#include <QWidget>

class QPainter;
class QScrollArea;

// The frame of every onboarding page: over a patterned page background, a rounded card (at most 750 by 830)
// holding the media area at its top, a scrolling bottom card with the page's content that rests on the card's
// bottom edge and overlaps the media, and an optional overlay over the whole card.
class OnboardingSheetWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QWidget* media = nullptr;
        QWidget* content = nullptr;
        QWidget* overlay = nullptr;
        bool reverseScroll = false;
        bool tallContent = false;
        bool overlayInSafeArea = false;
    };

    explicit OnboardingSheetWidget(Options options, QWidget* parent = nullptr);

    QWidget* card() const { return cardWidget; }
    QWidget* mediaArea() const { return options.media; }
    QWidget* bottomCard() const { return bottom; }
    QWidget* overlay() const { return options.overlay; }
    QScrollArea* scrollArea() const { return scroll; }
    // The patterned page background behind the card, over the whole size.
    static void paintPageBackground(QPainter& painter, QSize size);
    // The bottom card's least height in the window the sheet is in.
    int bottomCardMinHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void maskScroll();

    Options options;
    QWidget* shadowHolder;
    QWidget* cardWidget;
    QScrollArea* scroll;
    QWidget* column;
    QWidget* spacer;
    QWidget* bottom;
    bool scrolledToEnd = false;
};
