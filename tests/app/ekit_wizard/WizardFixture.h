#pragma once

#include "FlowFixture.h"

#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/ElectronicKitWizardHooks.h"
#include "services/database/AssignmentDatabaseService.h"
#include "utils/Browser.h"
#include "utils/images/NetworkImageCache.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

#include <memory>

// The onboarding fixture with the wizard's hooks reset, a fresh image cache in the test's home, the
// double's two kit presets stored, and a helper that saves a screenshot of the window.
class WizardFixture : public FlowFixture
{
protected:
    void SetUp() override
    {
        // The database's first set-up marks the connection help as shown; a new user has not seen it.
        bed.settings.remove(OnboardingModel::triedConnectingKey);
        FlowFixture::SetUp();
        ElectronicKitWizardHooks::reset();
        NetworkImageCache::Options cache;
        cache.folder = bed.home.path() + "/images";
        NetworkImageCache::install(std::make_unique<NetworkImageCache>(cache));
        previousBrowser = Browser::install([this](const QUrl& url) { openedPages << url.toString(); });
    }

    void TearDown() override
    {
        Browser::install(previousBrowser);
        NetworkImageCache::install(nullptr);
        ElectronicKitWizardHooks::reset();
        FlowFixture::TearDown();
    }

    // Three pads (kick, snare, closed hi-hat) per kit.
    static void storePresets(const std::vector<std::pair<QString, QString>>& kits)
    {
        std::vector<ElectronicDrumKitResponse> rows;
        for (const auto& [manufacturer, device] : kits)
            for (const auto& [part, note] : { std::pair { 12, 36 }, { 11, 38 }, { 3, 42 } })
            {
                ElectronicDrumKitResponse row;
                row.deviceName = device;
                row.manufacturerName = manufacturer;
                row.assignmentPartId = part;
                row.midiNote = note;
                rows.push_back(row);
            }
        AssignmentDatabaseService::insertElectronicDrumKits(rows);
    }

    void screenshot(const QString& name)
    {
        step(400);
        QDir().mkpath("artefacts");
        window.grab().toImage().save("artefacts/" + name + ".png");
    }

    static void click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // The button of that name on the page or dialog on top (closed dialogs wait for their deletion).
    QAbstractButton* shownButton(const QString& name) const { return find<QAbstractButton>(name); }

    QStringList openedPages;
    Browser::Opener previousBrowser;
};
