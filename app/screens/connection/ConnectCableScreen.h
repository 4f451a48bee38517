#pragma once

#include "utils/Scheduler.h"

#include <QPixmap>
#include <QWidget>

class CableSearchingWidget;
class PageScaffold;
class QLabel;
class QScrollArea;
class TambrixButton;

// How to connect a drum module by USB cable. While it shows, the engine is asked every 500 ms to handshake
// and report its devices; "Continue" turns the picture into the searching area.
class ConnectCableScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pollMs = 500;
    // The picture's widest: in a wide window it stays a picture above Continue, not a wall to scroll past.
    static constexpr int widestPicture = 376;

    explicit ConnectCableScreen(QWidget* parent = nullptr);
    ~ConnectCableScreen() override;

    bool searching() const { return isSearching; }
    PageScaffold* scaffold() const { return frame; }
    QLabel* picture() const { return cablePicture; }
    TambrixButton* continueButton() const { return next; }
    CableSearchingWidget* searchingArea() const { return searchingWidget; }
    // Width over height of the cable picture's box for a screen this wide: 1.0 above 375, else 1.3.
    static double pictureAspect(int screenWidth) { return screenWidth > 375 ? 1.0 : 1.3; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshTexts();
    void poll();
    void startSearching();
    void layoutPicture();

    PageScaffold* frame = nullptr;
    QScrollArea* scroll = nullptr;
    QLabel* title = nullptr;
    QLabel* body = nullptr;
    QLabel* cablePicture = nullptr;
    QPixmap cableImage;
    TambrixButton* next = nullptr;
    CableSearchingWidget* searchingWidget = nullptr;
    bool isSearching = false;
    bool started = false;
    Scheduler::Id pollTimer = 0;
};
