#pragma once

#include "utils/LocalizationHelperStateful.h"
#include "utils/images/LottieLoader.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class LottiePainter;
class PageScaffold;
class QLabel;
class QVBoxLayout;
class SensorPageCanvas;
class TambrixButton;
class Tween;

// The frame the hub's settings pages share: "My Devices" in the top bar, 34 points down a centred heading over
// the scaled picture box, and a 220-point "Done" button. The page is never popped directly: Done and every
// back request go to requestClose(), and the page leaves through closeNow() once its closing animation is over.
class Korvanta2SettingsPage : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    struct Frame
    {
        QString heroTag {};
        bool impliedBack = false;
        int doneWidth = 220;
        bool controlsShownAtStart = false;
        // The picture box ends above the controls and is scaled down to fit there, for pictures that reach
        // the box's bottom; otherwise the controls lie over its lower part.
        bool pictureAboveControls = false;
    };

    QLabel* heading() const { return headingLabel; }
    TambrixButton* doneButton() const { return done; }
    SensorPageCanvas* canvas() const { return stage; }
    PageScaffold* scaffold() const { return page; }
    bool isClosing() const { return closing; }
    bool readyToClose() const { return closable; }
    double controlsOpacity() const;

    // Draws an animation on the picture box as the pages do: 412 × 856 points with its top edge at −130.
    static void paintAnimation(QPainter& painter, LottiePainter& animation, double value);

protected:
    explicit Korvanta2SettingsPage(Frame frame, QWidget* parent = nullptr);

    // Done, a back request or a refused pop: the first starts the closing animation, later ones close the page
    // only once that animation is over.
    void requestClose();
    // Shows the page's controls fully, or fades them out (300 ms); hidden controls take no presses.
    void setControlsVisible(bool visible);

    // Reads the page's texts (the frame's own are done).
    virtual void refreshTexts(const AppLocalizations& texts) = 0;
    virtual void paintCanvas(QPainter& painter) = 0;
    // Runs the page's closing animation; the page calls closingFinished() at its end.
    virtual void startClosing() = 0;
    void closingFinished();
    // Leaves the navigator; the page is gone afterwards.
    void closeNow();
    // Whether the page is still on its navigator.
    bool isShown() const;

    // Fills the animation painter: the given composition, else the asset loaded in the background (nothing
    // shows when that fails either). `then` runs once it is in place, when the page is still there.
    void useAnimation(LottiePainter& animation, LottieLoader::Composition given, const QString& asset,
        std::function<void()> then = {});
    // Repaints the canvas on every value of the controller.
    void repaintOn(Tween* controller);

    // The page's controls, above Done, in one panel over the picture box.
    QVBoxLayout* controls() const { return controlColumn; }
    QWidget* controlsPanel() const { return controlPanel; }
    // Places the panel in the body below the gap (the picture box's area); by default bottom-aligned, 16 above
    // the bottom, across the full width.
    virtual void placeControls(QRect area);
    // The scaled width of the picture box: 375 in windows of 800 points or more, proportionally less below.
    double scaledWidth() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void layoutBody();

    PageScaffold* page = nullptr;
    QLabel* headingLabel = nullptr;
    SensorPageCanvas* stage = nullptr;
    QWidget* controlPanel = nullptr;
    QVBoxLayout* controlColumn = nullptr;
    TambrixButton* done = nullptr;
    QWidget* body = nullptr;
    class OpacityFade* controlsFade = nullptr;
    class QGraphicsOpacityEffect* controlsEffect = nullptr;
    bool pictureAboveControls = false;
    bool closing = false;
    bool closable = false;
};
