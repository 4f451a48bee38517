#pragma once

#include <QWidget>

#include <array>

class QLabel;
class StyledText;
class Tween;

// The three reasons to sign up, one page per width, paged by dragging (mouse or touchpad); a grey dot in
// the indicator below follows the fractional page as the pages move.
class SignedOutCarouselWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumPageHeight = 240;
    static constexpr int indicatorWidth = 40;
    static constexpr int dotSize = 8;
    static constexpr int dotStep = 16;
    static inline const QColor greyDot { 0xFFC9C9C9 };

    explicit SignedOutCarouselWidget(QWidget* parent = nullptr);

    // The fractional page shown: 0 for the first page, 2 for the last.
    double position() const { return pagePosition; }
    void setPosition(double position);
    // Glides to a page.
    void animateToPage(int page);
    int currentPage() const { return qRound(pagePosition); }
    // The grey dot's left edge inside the indicator.
    double greyDotLeft() const { return dotStep * pagePosition; }
    // Whether a page shows its picture and texts (not when the pages are too low).
    bool pagesShowContent() const;
    QRect indicatorRect() const;

    QSize sizeHint() const override { return { 375, 420 }; }
    QSize minimumSizeHint() const override { return { 200, 100 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Page
    {
        QWidget* widget = nullptr;
        QLabel* image = nullptr;
        StyledText* title = nullptr;
        StyledText* description = nullptr;
        QWidget* imageGap = nullptr;
        // The device pixels the shown picture was scaled to: a glide moves the pages every frame, and a
        // smooth scale each time held the window.
        QSize shownPixels;
    };

    bool compact() const;
    int pagesHeight() const;
    void layoutPages();

    std::array<Page, 3> pages;
    double pagePosition = 0;
    double dragStartPosition = 0;
    int dragStartX = 0;
    bool dragging = false;
    double glideFrom = 0;
    double glideTo = 0;
    Tween* glide = nullptr;
};
