/*
 * Puts the models that kit widgets look up into Providers, so that tests can build real screens
 * and read back what those did. Settings and database live in the fixture's home folder and must
 * be set up before the kit model is created from them. What the model sends to the engine goes
 * through sender into an in-process messenger, device lists and manual hits end in notes, and
 * notes to be sounded end in played. TearDown takes this apart before the fixture's members are
 * destroyed.
 */
#pragma once

#include "EventLoopWait.h"
#include "FreePlayFixture.h"
#include "InProcessMessenger.h"
#include "models/provider/DrumKitModel.h"
#include "services/TambrixInteropSender.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SensorsModel.h"
#include "services/database/DatabaseHandler.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/drum_kit/KitNotePlayer.h"

#include <qcorotask.h>

// The notes model as the kit and the pads reach it: the latest hit, the pressed keys and what was entered.
class KitNotes : public NotesTarget
{
public:
    void handleNoteOn(const Note& note) override
    {
        latest = note;
        emit changed();
    }
    // A hit entered by hand goes into entered as well as latest; handleNoteOn() sets only latest,
    // which tells the two apart.
    void playNoteManually(double time, int midiNote) override
    {
        entered.push_back({ time, midiNote });
        latest = Note { Note::manualSource(), midiNote, std::nullopt, time };
        emit changed();
    }
    std::optional<Note> latestNote() const override { return latest; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString& key) override { keys.insert(key); }
    void removePressedKey(const QString& key) override { keys.remove(key); }
    ActivityTrackingHandler& activityTrackingHandler() override { return tracking; }
    void updateDevices(const QStringList& listedIds) override
    {
        listed.push_back(listedIds);
        emit changed();
    }

    std::vector<std::pair<double, int>> entered;
    // Each update is kept whole, so back() is the newest list and the size is the number of
    // updates.
    std::vector<QStringList> listed;
    std::optional<Note> latest;
    QSet<QString> keys;
    // Has to stay above tracking, whose initialiser uses it.
    ManualClock clock;
    ActivityTrackingHandler tracking { clock, nullptr };
};

// The real drum-kit model over the built-in kits of a fresh database, a recording notes model, and the
// engine's notes recorded instead of played.
class KitFixture : public FreePlayFixture
{
protected:
    void SetUp() override
    {
        FreePlayFixture::SetUp();
        settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
        DatabaseHandler::Options database;
        database.path = home.path() + "/korvanta_database.db";
        database.settings = settings.get();
        DatabaseHandler::setupDatabase(database);
        DrumKitModel::Services services;
        services.settings = settings.get();
        services.scheduler = &scheduler;
        // The return type is written out because the lambda would otherwise return the sender by
        // value.
        services.engine = [this]() -> TambrixInteropSender& { return sender; };
        prepareDatabase();
        // waitFor() runs an event loop until the coroutine ends, so the model is complete before
        // it is registered.
        auto kitModel = QCoro::waitFor(DrumKitModel::create(services));
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(std::nullopt));
        providers->provideAs<DrumKitTarget>(std::move(kitModel));
        providers->provideLazily<TabBarModel>([] { return std::make_unique<TabBarModel>(); });
        auto recording = std::make_unique<KitNotes>();
        // Taken before the move, which leaves recording empty; the providers own the object from
        // then on.
        notes = recording.get();
        providers->provideAs<NotesTarget>(std::move(recording));
        Providers::install(std::move(providers));
        root = new Navigator(&window);
        NavigatorKeys::applicationKey() = root;
        KitNotePlayer::override() = [this](int note) { played.push_back(note); };
    }

    void TearDown() override
    {
        tambrix::test::deliverPostedWork(); // the host's replies still on their way, before the messenger goes
        // The override captures this fixture, so it must not outlast the test.
        KitNotePlayer::override() = {};
        FreePlayFixture::TearDown();
        DatabaseHandler::close();
    }

    DrumKitModel& kit() { return Providers::of<DrumKitModel>(); }

    // An electronic kit listed by the engine, with none of the models the update would otherwise feed.
    void listElectronicKit()
    {
        auto model = std::make_unique<SensorsModel>(nullptr);
        const QString devices = R"({"0":{"uuid":"TD17-XY99","name":"TD-17 MIDI 1","battery":80,"placement":false,)"
                                R"("firmware":"1.2","hardware":"3","identifier":"24 0"}})";
        auto update = model->deviceUpdated(devices, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return update.isReady(); }, 2000));
        ASSERT_TRUE(model->electronicDrumKitConnected());
        // Registered only once the update is through, so a screen built afterwards finds the kit
        // already connected.
        Providers::shared().provide(std::move(model));
    }
    // Runs before the model reads the database.
    virtual void prepareDatabase() {}

    // Declared before sender, which is built from it and so is destroyed first.
    tambrix::InProcessMessenger messenger;
    TambrixInteropSender sender { messenger.applicationSide() };
    std::unique_ptr<SettingsStore> settings;
    KitNotes* notes = nullptr;
    Navigator* root = nullptr;
    std::vector<int> played;
};
