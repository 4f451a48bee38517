#pragma once

#include "HighwayBottomWidget.h"

#include <QWidget>

class HighwayLeftCoverArt;
class HighwayLeftInfoColumn;
class PageScaffold;
class QBoxLayout;
class QLabel;

// The run's full side panel: the run's title with a button that collapses the panel, the mode, the cover
// and the song's information laid out by the height there is, and the bottom block.
class HighwayLeftWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HighwayLeftWidget(HighwayBottomWidget::Models models, QWidget* parent = nullptr);

    // The cover's size for the height of the panel's body: H + 215 − 900, 32 less while the loop controls
    // are open. Above 120 the cover is centred over the information, else they share a row.
    static double coverSize(double bodyHeight, bool loopControlsShown);
    static bool centredLayout(double coverSize) { return coverSize > 120; }

    PageScaffold* scaffold() const { return page; }
    QLabel* modeLabel() const { return mode; }
    HighwayLeftCoverArt* cover() const { return coverArt; }
    HighwayLeftInfoColumn* info() const { return infoColumn; }
    HighwayBottomWidget* bottom() const { return bottomBlock; }
    bool showsCentredLayout() const { return centred; }

    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString titleText() const;
    QString modeText() const;
    void layOutCover();

    HighwayBottomWidget::Models models;
    PageScaffold* page = nullptr;
    QLabel* mode = nullptr;
    QWidget* coverArea = nullptr;
    HighwayLeftCoverArt* coverArt = nullptr;
    HighwayLeftInfoColumn* infoColumn = nullptr;
    HighwayBottomWidget* bottomBlock = nullptr;
    bool centred = true;
    bool laidOut = false;
};
