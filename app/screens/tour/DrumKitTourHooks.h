#pragma once

#include "models/classes/DrumKitItem.h"
#include "models/enums/DrumKitExplanationItemType.h"

#include <QByteArray>
#include <QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class PositionTarget;
class SampleModel;

// What the drum-kit tour reaches in other areas: the guided hit test's drum order, the stick-position
// model's pad-assignment mode, the kit's items, the engine's song calls and the pages the
// tour opens. Each hook starts with the application's own piece; tests put recording fakes in.
struct DrumKitTourHooks
{
    // The guided hit test (assignment model): set up for the kit, the current drum, next drum, reset.
    std::function<QCoro::Task<>()> setupDrumKits;
    std::function<std::optional<DrumKitItem>()> currentDrum;
    std::function<QCoro::Task<>()> nextAssignment;
    std::function<void()> resetAssignments;

    // The stick-position model: pad-assignment mode and target note; its change notifications.
    std::function<void(bool)> setPadAssignmentMode;
    std::function<void(int)> setTargetNote;
    std::function<PositionTarget*()> positionModel;

    // The selected kit's items.
    std::function<std::vector<DrumKitItem>()> kitItems;

    // Pages: the item's explanation sheet, the hit test screen (cross-fade, completes when it closes) and the
    // explore-courses page in its getting-started variant.
    std::function<QCoro::Task<>(QWidget* context, DrumKitExplanationItemType item)> showExplanationDialog;
    std::function<QCoro::Task<>(QWidget* context)> openHitTest;
    std::function<QWidget*(QWidget* parent)> exploreCourses;

    // The engine's song calls and the preview state.
    std::function<void(std::optional<QByteArray> first, QByteArray second, bool looping)> sendMusicFiles;
    std::function<void(int channel, double gain)> setVolume;
    std::function<void()> playSong;
    std::function<void()> stopSong;
    std::function<SampleModel&()> sampleModel;
    // An application asset's bytes ("assets/samples/…"); empty when missing.
    std::function<QByteArray(const QString& assetPath)> readAsset;

    static DrumKitTourHooks& shared();
    static void reset();
};
