/*
 * Sets up a window whose root navigator holds the page under test, and registers that navigator
 * for the application. Tests put a widget up with show() and move time with step(); nothing
 * animated advances by itself. SetUp and TearDown must stay a pair, since both change
 * application-wide state.
 */
#pragma once

#include "LocalizationScope.h"
#include "RunModelsFixture.h"
#include "models/provider/VolumeModel.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>

// The run's controls in a window with the catalogue and a root navigator, a mixer on the recording engine
// and time stepped by hand.
class ControlsFixture : public RunModelsFixture
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        window.resize(1000, 700);
        new LocalizationScope(&window, { "en-US" });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new Navigator(&window);
        layout->addWidget(root);
        AppLocalization::setApplicationRoot(root);
        NavigatorKeys::applicationKey() = root;
        mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        scheduler.advance(std::chrono::milliseconds(0)); // the stored levels are read on the next turn
    }
    void TearDown() override
    {
        // The navigator goes first, while the shared scheduler is still set; then the global
        // pointers are cleared, so that no later test reaches a deleted object.
        window.hide();
        delete root;
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    // Shows the widget as the root's page.
    template <class Page>
    Page* show(Page* page)
    {
        root->push(TambrixNavigator::makeRoute(page, PushOptions { .animated = false }));
        window.show();
        step(400);
        return page;
    }

    void step(int ms)
    {
        // Time moves in frames of at most 16 ms: step(150) makes nine of 16 and a last one of 6.
        for (int i = 0; i < ms; i += 16)
            scheduler.advance(std::chrono::milliseconds(std::min(16, ms - i)));
        QCoreApplication::processEvents();
    }

    QImage screenshot(QWidget& widget, const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage shot = widget.grab().toImage();
        QDir().mkpath(QStringLiteral("artefacts"));
        shot.save(QStringLiteral("artefacts/") + name);
        return shot;
    }

    QWidget window;
    Navigator* root = nullptr;
    // Points to the settings, sender and scheduler of the base class, which outlive it because a
    // derived class's members are destroyed first.
    std::unique_ptr<VolumeModel> mixer;
};
