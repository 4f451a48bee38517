#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class DrumKitModel;
class HandednessWidget;
class PageScaffold;
class QLabel;

// Left- or right-handed, with the kit (or the finger pads) shown above the choice so the learner sees it
// mirror. A change applies at once to the selected kit; leaving after a change asks whether all kits follow.
class HandednessScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    // The kit area: 341.25 points wide, of which 299 × scale points of height are shown.
    static constexpr double kitAreaWidth = 341.25;
    static constexpr double kitAreaHeight = 299;

    // Builds the on-screen kit at a scale; until it exists the kit area stays an empty box.
    using KitViewFactory = std::function<QWidget*(DrumKitModel& model, double scale)>;
    static void setKitViewFactory(KitViewFactory factory);

    explicit HandednessScreen(DrumKitModel& model, QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return page; }
    HandednessWidget* choice() const { return handedness; }
    QWidget* kitArea() const { return kitBox; }
    bool changed() const { return madeChange; }

private:
    QCoro::Task<> leave();
    void close();
    static void logChange(bool leftHanded, bool applyToAll);

    DrumKitModel& model;
    PageScaffold* page = nullptr;
    HandednessWidget* handedness = nullptr;
    QWidget* kitBox = nullptr;
    QLabel* prompt = nullptr;
    bool madeChange = false;
    bool leaving = false;
};
