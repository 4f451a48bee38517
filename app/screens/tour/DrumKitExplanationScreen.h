#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include "models/enums/DrumKitExplanationItemType.h"

#include <QWidget>

#include <vector>

class DrumKitExplanationItemWidget;

// The first page of the drum-kit tour: the whole kit with a labelled marker on each drum. Opened from a
// course text it ends with "Done"; opened from the sensor onboarding it goes on into the guided hit test.
class DrumKitExplanationScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int kitWidth = 455;
    static constexpr int kitHeight = 299;

    // Reads its texts while it is built: give it a parent below the window's text catalogue.
    DrumKitExplanationScreen(bool fromCourse, QWidget* parent);
    ~DrumKitExplanationScreen() override;

    bool fromCourse() const { return courseVariant; }
    const std::vector<DrumKitExplanationItemWidget*>& markers() const { return markerWidgets; }

    // The onboarding's Continue: the guided hit test set up and started at its current drum (the snare
    // when none), then the item page.
    QCoro::Task<> continueTour();
    void skip();

private:
    bool courseVariant;
    std::vector<DrumKitExplanationItemWidget*> markerWidgets;
};

// A tour page per drum of the guided hit test: the drum explained and highlighted on the kit, its sample,
// and the way to play it in the hit test; when the test is over, the explore-courses page follows.
class DrumKitItemExplanationScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int hideMarkersAfterMs = 300;

    explicit DrumKitItemExplanationScreen(QWidget* parent);
    ~DrumKitItemExplanationScreen() override;

    DrumKitExplanationItemType shownItem() const;
    QStringList highlightedItems() const { return highlighted; }
    const std::vector<DrumKitExplanationItemWidget*>& markers() const { return markerWidgets; }
    bool markersHidden() const { return hidden; }

    QCoro::Task<> playDrum();
    void refresh();

private:
    void build();

    bool hidden = false;
    DrumKitExplanationItemType builtItem = DrumKitExplanationItemType::snare;
    QStringList highlighted;
    QWidget* body = nullptr;
    std::vector<DrumKitExplanationItemWidget*> markerWidgets;
};
