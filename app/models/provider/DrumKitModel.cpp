/*
 * Holds the drum kits and the selected one, and passes kit, pedal, haptics and finger drumming
 * settings on to the engine. A kit load goes from loadSelectedDrumKit() to loadTakenKit(), which
 * stores the choice, hands the kit to the engine and rereads the database; drumKitLoaded() ends it
 * at progress 1. Between them, selectionState moves from preLoading over loading to loaded, and a
 * failed hand-over puts it straight back to loaded. The pedal and haptics senders store a value
 * they are given; called with none, they send the present one again without storing anything.
 */
#include "DrumKitModel.h"

#include "PositionTarget.h"
#include "UserModel.h"
#include "models/classes/FingerDrummingKeyboard.h"
#include "models/classes/PedalPlayingStyleContent.h"
#include "models/requests/DrumKitUpdateRequest.h"
#include "models/requests/DrumKitUserUpdateRequest.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/ApiClient.h"
#include "services/api/UserSession.h"
#include "services/api/services/DrumKitApiService.h"
#include "services/api/services/UserApiService.h"
#include "services/database/DrumKitDatabaseService.h"
#include "services/database/LibraryDatabaseService.h"
#include "services/database/UserDatabaseService.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"

#include <QDebug>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

const QString selectedDrumKitKey = QStringLiteral("selectedDrumKit");
const QString drumPadsEnabledKey = QStringLiteral("drumPadsEnabled");
const QString playingStyleKey = QStringLiteral("pedalPlayingStyle");
const QString heelPositionKey = QStringLiteral("pedalHeelPosition");
const QString hapticsKey = QStringLiteral("hapticsStrength");
const QString standardKitName = QStringLiteral("Standard");

QString pedalRoleKey(PedalAssignmentDirection direction)
{
    return direction == PedalAssignmentDirection::left ? QStringLiteral("pedalAssignmentItemLeft")
                                                       : QStringLiteral("pedalAssignmentItemRight");
}

// A stored index of an enumeration with `count` members; none when missing, of another type or out of range.
template <typename Enum>
std::optional<Enum> storedIndex(const SettingsStore& settings, const QString& key, int count)
{
    const std::optional<qint64> index = settings.getInt(key);
    // Tested before the cast: with a count of 3, the indexes 0 to 2 pass and 3 gives none, which
    // leaves the fallback to the caller.
    if (!index || *index < 0 || *index >= count)
        return std::nullopt;
    return static_cast<Enum>(*index);
}

// The kit of the user row, or the stored choice while signed out; kit 1 when neither names one.
int chooseSelectedKitId(const std::optional<User>& user, const std::vector<DrumKit>& kits, const SettingsStore& settings)
{
    std::optional<int> id;
    // The setting counts only while there is no user row; a user without a choice gets the first
    // kit listed. The id is not checked against the list, so it may name no kit, and
    // selectedDrumKit() then answers null.
    if (!user)
    {
        if (const std::optional<qint64> stored = settings.getInt(selectedDrumKitKey))
            id = static_cast<int>(*stored);
    }
    else if (user->selectedDrumKitId)
        id = user->selectedDrumKitId;
    else if (!kits.empty())
        id = kits.front().id;
    return id.value_or(1);
}

void setFlag(DrumKit& kit, DrumKitSettingType type, bool value)
{
    // The kit rows keep their flags as 0 and 1, and leftHanded() compares with 1.
    const int flag = value ? 1 : 0;
    switch (type)
    {
    case DrumKitSettingType::handedness: kit.leftHanded = flag; break;
    case DrumKitSettingType::hiHatGesture: kit.useHiHatGesture = flag; break;
    case DrumKitSettingType::snareGesture: kit.useSnareGesture = flag; break;
    case DrumKitSettingType::rideGesture: kit.useRideGesture = flag; break;
    }
}

} // namespace

DrumKitModel::DrumKitModel(std::vector<DrumKit> drumKits, std::vector<DrumKitItem> items, int selectedDrumKitId,
    Services modelServices)
    : kits(std::move(drumKits))
    , kitItems(std::move(items))
    , selectedKitId(selectedDrumKitId)
    , keys(QString::fromLatin1(FingerDrummingKeyboard::defaultKeys))
    , services(std::move(modelServices))
{
}

QCoro::Task<std::unique_ptr<DrumKitModel>> DrumKitModel::create(Services services)
{
    const SettingsStore& store = services.settings != nullptr ? *services.settings : SettingsStore::instance();
    const std::optional<User> user = UserDatabaseService::getUserFromDatabase();
    std::vector<DrumKit> kits = DrumKitDatabaseService::getDrumKits();
    std::vector<DrumKitItem> items = DrumKitDatabaseService::getDrumKitItems(store);
    // Chosen before the model is built, because the kits are moved into it on the next line.
    const int selectedId = chooseSelectedKitId(user, kits, store);
    auto model = std::make_unique<DrumKitModel>(std::move(kits), std::move(items), selectedId, std::move(services));
    // Done here and not in the constructor, so a model that is constructed directly sends nothing
    // to the engine.
    model->initFingerDrumming();
    co_return model;
}

void DrumKitModel::setSelectedIndex(std::optional<int> index)
{
    chosenIndex = index;
    emit changed();
}

const DrumKit* DrumKitModel::selectedDrumKit() const
{
    // The result points into the list and is valid only until the list is replaced, as
    // fetchDataFromDatabase() does.
    const auto found = std::find_if(kits.begin(), kits.end(), [this](const DrumKit& kit) { return kit.id == selectedKitId; });
    return found != kits.end() ? &*found : nullptr;
}

bool DrumKitModel::leftHanded() const
{
    const DrumKit* kit = selectedDrumKit();
    return kit != nullptr && kit->leftHanded == 1;
}

std::optional<int> DrumKitModel::selectedKitPosition() const
{
    const DrumKit* kit = selectedDrumKit();
    if (kit == nullptr)
        return std::nullopt;
    // The pointer lies inside the vector, so its distance from the first element is the index: the
    // third kit gives 2.
    return static_cast<int>(kit - kits.data());
}

// Loading a kit -------------------------------------------------------------------------------------------

QCoro::Task<> DrumKitModel::loadSelectedDrumKit(
    int position, UserModel* userModel, NotesTarget*, PositionTarget* positionModel, bool animated)
{
    // A position outside the list fails before anything changes.
    checkPosition(position);
    // Set before the wait, because the test after it lets the load go on only while the state is
    // still this one.
    selectionState = DrumKitSelection::preLoading;
    std::optional<int> taken = position;
    if (animated)
    {
        chosenIndex = position;
        loadProgress = 0;
        emit changed();
        const QPointer<DrumKitModel> self(this);
        // Two taps within the window load one kit. After taps on positions 1 and 3 the chosen
        // index is 3; the first call wakes and loads position 3, and the second finds the state
        // past preLoading and returns.
        co_await SchedulerDelay { scheduler(), chooserTapWindow };
        if (!self)
            co_return;
        // A second tap in the chooser during the wait changed the selected index: that kit wins.
        taken = chosenIndex;
    }
    // A newer load, or the end of an earlier one, took over during the wait.
    if (selectionState != DrumKitSelection::preLoading || !taken)
        co_return;
    co_await loadTakenKit(*taken, userModel, positionModel);
}

// Records the choice before the hand-over, since the sounds and the description are read back from
// storage. The choice goes to the settings when signed out and to the user row when signed in. The
// server hears of it last, when the engine has already been given the kit.
QCoro::Task<> DrumKitModel::loadTakenKit(int index, UserModel* userModel, PositionTarget* positionModel)
{
    std::optional<QString> previousName;
    QString newName;
    UserSession* userSession = nullptr;
    bool verified = false;
    DrumKitUserUpdateRequest request;
    try
    {
        // The chooser may have recorded any index during the wait.
        checkPosition(index);
        // The name is copied now, because the reload further down replaces the list and the
        // analytics event still needs the old kit.
        if (const DrumKit* current = selectedDrumKit())
            previousName = current->name;
        const DrumKit kit = kits[static_cast<size_t>(index)];
        newName = kit.name;
        request.id = kit.backendId;
        const std::optional<User> user = userModel != nullptr ? userModel->user() : UserDatabaseService::getUserFromDatabase();
        verified = user && user->verified == 1;
        if (!verified)
            switchSignedOut(kit, positionModel);
        else
        {
            userSession = session();
            // Tested ahead of the database write, so a missing session stops the load with the
            // user row untouched.
            if (userSession == nullptr)
                throw std::logic_error("The kit of a signed-in user changed before the session existed");
            if (!UserDatabaseService::selectDrumKitByBackendId(kit.backendId))
            {
                // The kit rows changed under the list: nothing was switched, so there is nothing to load.
                qWarning("No drum kit has the server id %d; the kit stays as it was", kit.backendId);
                // Leaving by co_return does not pass through the catch block below, so the state
                // is put back here.
                failLoadBeforeEngine();
                co_return;
            }
            userSession->reloadUserModel();
            sendKitToEngine(positionModel);
        }
    }
    catch (...)
    {
        // The hand-over to the engine did not finish: left at `preLoading`, the state would hide the
        // free-play kit and block the chooser for good.
        failLoadBeforeEngine();
        // Only the state is repaired here; the caller still gets the error.
        throw;
    }

    // The engine already has the new kit, so a failed reload is only logged and the load goes on
    // with the lists held so far.
    try
    {
        co_await fetchDataFromDatabase();
    }
    catch (const std::exception& error)
    {
        qWarning("Reloading the drum kits failed: %s", error.what());
    }
    selectionState = DrumKitSelection::loading;
    emit changed();

    const QPointer<DrumKitModel> self(this);
    // The account comes last. If this request fails, the error goes to the caller with the local
    // switch already made, and the analytics event is skipped.
    if (verified)
        co_await UserApiService::updateUserDrumKit(*userSession, request);
    if (!self)
        co_return;
    analytics().logEvent(QStringLiteral("drum_preset_changed"),
        { { QStringLiteral("from"), previousName.value_or(standardKitName) },
            { QStringLiteral("to"), newName.isEmpty() ? standardKitName : newName } });
}

void DrumKitModel::checkPosition(int position) const
{
    // With three kits, positions 0 to 2 pass, and an empty list refuses all of them. The -1 that
    // fetchDataFromDatabase() records for an unlisted kit is refused as well.
    if (position < 0 || static_cast<size_t>(position) >= kits.size())
        throw std::out_of_range("There is no drum kit at position " + std::to_string(position));
}

void DrumKitModel::switchSignedOut(const DrumKit& kit, PositionTarget* positionModel)
{
    // Written ahead of the hand-over, whose reads are given the same store. A kit without an id is
    // stored as 1, the id chooseSelectedKitId() also falls back on.
    settings().setInt(selectedDrumKitKey, kit.id.value_or(1));
    sendKitToEngine(positionModel);
}

void DrumKitModel::sendKitToEngine(PositionTarget* positionModel)
{
    // Each description is read just before its call, so a failing read stops the hand-over there.
    engine().loadInstruments(LibraryDatabaseService::getSelectedLibrarySounds(settings()));
    // Read once, so the position model and the engine work from the same description.
    const QString description = DrumKitDatabaseService::getSelectedDrumKit(settings());
    // The stick-position model's hover zones follow the kit on both roads, signed in or not.
    if (positionModel != nullptr)
        positionModel->setupDrumKit(description);
    engine().setupDrumKit(description);
}

void DrumKitModel::failLoadBeforeEngine()
{
    // No progress report can be counted on to end this load, so the state is set by hand.
    selectionState = DrumKitSelection::loaded;
    emit changed();
}

QCoro::Task<> DrumKitModel::fetchDataFromDatabase()
{
    // All reads come before the first assignment, so one that throws leaves the items, the kits
    // and the selection matching each other.
    const std::optional<User> user = UserDatabaseService::getUserFromDatabase();
    std::vector<DrumKitItem> items = DrumKitDatabaseService::getDrumKitItems(settings());
    std::vector<DrumKit> drumKits = DrumKitDatabaseService::getDrumKits();
    kitItems = std::move(items);
    kits = std::move(drumKits);
    // The order matters from here: the id is chosen from the new list, and the position is then
    // looked up with that id.
    selectedKitId = chooseSelectedKitId(user, kits, settings());
    chosenIndex = selectedKitPosition().value_or(-1);
    emit changed();
    co_return;
}

void DrumKitModel::drumKitLoaded(double progress)
{
    // A NaN or infinite progress is dropped without a notification, and the last good value stays.
    if (!std::isfinite(progress))
        return;
    loadProgress = progress;
    emit changed();
    // Only exactly 1.0 ends the load; 0.99 just moves the progress.
    const bool complete = progress == 1.0;
    // The state changes one interval after the progress was announced, so listeners see the full
    // progress before the load counts as finished.
    scheduler().schedule(frameInterval, this, [this, complete] {
        if (complete)
            selectionState = DrumKitSelection::loaded;
        emit changed();
    });
}

int DrumKitModel::getPadId(const DrumKitItem& item) const
{
    // The pad id is the item's rank among the distinct ids of its type plus ten times the row
    // number. With ids 14, 11 and 17 of type "HandRow2", item 14 has rank 1 and gets 1 + 10 * 2 =
    // 21.
    std::vector<int> padIds;
    for (const DrumKitItem& other : kitItems)
        if (other.type == item.type)
            padIds.push_back(other.id);
    std::sort(padIds.begin(), padIds.end());
    // Items that share an id count once, otherwise they would push up the ranks after them.
    padIds.erase(std::unique(padIds.begin(), padIds.end()), padIds.end());
    const auto rank = std::lower_bound(padIds.begin(), padIds.end(), item.id) - padIds.begin();

    // "HandRow2" reads as "00000002": the row number of the type, 0 for a type without digits.
    QString digits = item.type;
    // isDigit() also accepts digits of other scripts, which toInt() cannot read, so characters
    // above 127 become zeros too.
    for (QChar& character : digits)
        if (!character.isDigit() || character.unicode() > 127)
            character = QLatin1Char('0');
    bool ok = false;
    // Digits keep their places, so "A1B2" would read as "0102", row 102. An empty type, or a
    // number too large for an int, counts as row 0.
    const int row = digits.toInt(&ok);
    return static_cast<int>(rank) + 10 * (ok ? row : 0);
}

// Kit settings -------------------------------------------------------------------------------------------

QCoro::Task<> DrumKitModel::applyDrumKitSetting(std::map<DrumKitSettingType, bool> changes, bool applyToAll)
{
    // Kits without an id cannot be addressed in the database, so they are left out here and
    // skipped again in the loop over the list.
    std::vector<int> targetIds;
    if (applyToAll)
    {
        for (const DrumKit& kit : kits)
            if (kit.id)
                targetIds.push_back(*kit.id);
    }
    else if (const DrumKit* kit = selectedDrumKit(); kit != nullptr && kit->id)
        targetIds.push_back(*kit->id);

    // The database is written first: a failure here leaves the list and the engine as they were,
    // and the description sent below is read back from it.
    DrumKitDatabaseService::updateDrumKitSetting(changes, targetIds);
    for (DrumKit& kit : kits)
    {
        if (!kit.id || std::find(targetIds.begin(), targetIds.end(), *kit.id) == targetIds.end())
            continue;
        for (const auto& [type, value] : changes)
            setFlag(kit, type, value);
        // Sent once per changed kit, so a change applied to five kits notifies five times.
        emit changed();
    }
    // The description carries the gesture notes and, for a left-handed kit, the mirrored pad positions.
    engine().setupDrumKit(DrumKitDatabaseService::getSelectedDrumKit(settings()));

    // Signed out there is no account to save to: the request would only be refused for want of a token.
    if (!UserDatabaseService::getUserFromDatabase())
        co_return;
    // The selected kit's server id goes into the request even when the change applies to all kits;
    // the flag beside it carries that.
    const std::optional<int> backendId = DrumKitDatabaseService::getSelectedDrumKitBackendId(settings());
    UserSession* userSession = session();
    if (!backendId || userSession == nullptr)
    {
        qWarning("The kit settings stay local: %s", !backendId ? "no kit is selected" : "there is no session yet");
        co_return;
    }
    co_await DrumKitApiService::updateDrumKit(*userSession, *backendId, applyToAll, DrumKitUpdateRequest::forSettings(changes));
}

// Foot sensors -------------------------------------------------------------------------------------------

std::optional<PedalAssignmentItem> DrumKitModel::pedalAssignmentItem(PedalAssignmentDirection direction) const
{
    return direction == PedalAssignmentDirection::left ? leftRole : rightRole;
}

QCoro::Task<> DrumKitModel::initKorvantaPedalSettings()
{
    // All four values are filled in before anything is sent, as the first send needs both heel and
    // style. The sends pass none, so a default reaches the engine without being written to the
    // settings.
    const SettingsStore& store = settings();
    heel = storedIndex<PedalHeelPosition>(store, heelPositionKey, 2).value_or(PedalHeelPosition::up);
    style = storedIndex<PedalPlayingStyle>(store, playingStyleKey, 3).value_or(PedalPlayingStyle::medium);
    leftRole = storedIndex<PedalAssignmentItem>(store, pedalRoleKey(PedalAssignmentDirection::left), 2)
                   .value_or(PedalAssignmentItem::hiHat);
    rightRole = storedIndex<PedalAssignmentItem>(store, pedalRoleKey(PedalAssignmentDirection::right), 2)
                    .value_or(PedalAssignmentItem::kick);
    sendKorvanta2PositionPosition(std::nullopt, std::nullopt);
    sendPedalAssignment(std::nullopt, PedalAssignmentDirection::left);
    sendPedalAssignment(std::nullopt, PedalAssignmentDirection::right);
    co_return;
}

void DrumKitModel::sendKorvanta2PositionPosition(std::optional<PedalHeelPosition> heelPosition,
    std::optional<PedalPlayingStyle> playingStyle)
{
    if (playingStyle)
    {
        settings().setInt(playingStyleKey, static_cast<int>(*playingStyle));
        style = playingStyle;
    }
    if (heelPosition)
    {
        settings().setInt(heelPositionKey, static_cast<int>(*heelPosition));
        heel = heelPosition;
    }
    // A preset depends on both values. While one of them is unknown, the other is stored and kept,
    // and the engine is told nothing yet.
    if (heel && style)
    {
        const std::array<int, 3> preset = PedalPlayingStyleContent::getPreset(*style, *heel);
        engine().setPedalPlayingStyle(*heel == PedalHeelPosition::up, preset[0], preset[1], preset[2]);
    }
    emit changed();
}

void DrumKitModel::sendPedalAssignment(std::optional<PedalAssignmentItem> item, PedalAssignmentDirection direction)
{
    const bool left = direction == PedalAssignmentDirection::left;
    // A reference, so the assignment below changes the member of the chosen side.
    std::optional<PedalAssignmentItem>& role = left ? leftRole : rightRole;
    if (item)
    {
        settings().setInt(pedalRoleKey(direction), static_cast<int>(*item));
        role = item;
    }
    // Without a remembered role the left side falls back on hi-hat and the right on kick, the same
    // defaults as at initialisation. The fallback is sent but not kept.
    const PedalAssignmentItem sent = role.value_or(left ? PedalAssignmentItem::hiHat : PedalAssignmentItem::kick);
    // The role is sent as 3 for hi-hat and 2 otherwise, the side as 3 for left and 4 for right.
    // The defaults therefore go out as (3, 3) and (2, 4).
    engine().setPedalDrumkitRole(sent == PedalAssignmentItem::hiHat ? 3 : 2, left ? 3 : 4);
    emit changed();
}

// Haptics ------------------------------------------------------------------------------------------------

QCoro::Task<> DrumKitModel::initKorvantaHapticsSettings()
{
    // Unlike the pedal settings, a missing or invalid stored value gets no default here; the
    // strength held so far stays.
    if (const std::optional<HapticsType> stored = storedIndex<HapticsType>(settings(), hapticsKey, 4))
        haptics = stored;
    sendHaptics(std::nullopt);
    co_return;
}

void DrumKitModel::sendHaptics(std::optional<HapticsType> strength)
{
    if (strength)
    {
        settings().setInt(hapticsKey, static_cast<int>(*strength));
        haptics = strength;
    }
    // Nothing is sent while no strength is known, but listeners are notified all the same.
    if (haptics)
        engine().setHaptics(static_cast<int>(*haptics));
    emit changed();
}

// Finger drumming ----------------------------------------------------------------------------------------

void DrumKitModel::initFingerDrumming()
{
    // The platform is told the value even when it is off, and nothing is written back to the
    // settings, unlike in toggleFingerDrummingWithValue().
    fingerDrummingOn = settings().getBool(drumPadsEnabledKey).value_or(false);
    if (fingerDrummingOn)
        emit changed();
    // The host's answer changes nothing here.
    static_cast<void>(engine().toggleFingerDrummingOnPlatform(fingerDrummingOn));
}

void DrumKitModel::toggleFingerDrumming() { toggleFingerDrummingWithValue(!fingerDrummingOn); }

void DrumKitModel::toggleFingerDrummingWithValue(bool enabled)
{
    // Set before the store is written, so readers see the new value at once.
    fingerDrummingOn = enabled;
    settings().setBool(drumPadsEnabledKey, enabled);
    // The answer is dropped, so the flag and the stored setting keep the requested value whatever
    // the platform replies.
    static_cast<void>(engine().toggleFingerDrummingOnPlatform(enabled));
    emit changed();
}

QStringList DrumKitModel::keyboardKeyList() const
{
    QStringList characters;
    // Split by code point and not by QChar: a character outside the basic plane takes two QChars
    // and would otherwise become two broken keys.
    for (char32_t codePoint : keys.toUcs4())
        characters << QString::fromUcs4(&codePoint, 1);
    return characters;
}

void DrumKitModel::keyboardChanged(int layoutId)
{
    analytics().logEvent(QStringLiteral("mac_keyboard_updated"), { { QStringLiteral("keyboard"), layoutId } });
    // The converted layout is held in memory only; no setting is written here.
    keys = FingerDrummingKeyboard::convertMacKeyboard(layoutId);
    emit changed();
}

std::vector<FingerDrummingLayout::Pad> DrumKitModel::getFingerDrummingPads(std::optional<int> layout) const
{
    // The optional itself is tested, so layout 0 counts as given. Without one, the selected kit's
    // position in the list serves as the layout number, and a kit that is not listed gives no
    // pads.
    const std::optional<int> number = layout ? layout : selectedKitPosition();
    if (!number)
        return {};
    return FingerDrummingLayout::getFingerDrummingPads(*number, leftHanded());
}

// Services -----------------------------------------------------------------------------------------------

SettingsStore& DrumKitModel::settings() const
{
    return services.settings != nullptr ? *services.settings : SettingsStore::instance();
}

Scheduler& DrumKitModel::scheduler() const
{
    return services.scheduler != nullptr ? *services.scheduler : Scheduler::shared();
}

AnalyticsSink& DrumKitModel::analytics() const
{
    return services.analytics != nullptr ? *services.analytics : AnalyticsSink::shared();
}

TambrixInteropSender& DrumKitModel::engine() const
{
    // The function is asked anew for each message, so no reference to a sender is kept between
    // calls.
    return services.engine ? services.engine() : TambrixInterop::instance().sender();
}

UserSession* DrumKitModel::session() const
{
    // The result can be null, so both callers test it: a kit load throws, while a settings change
    // stays local.
    if (services.session)
        return services.session();
    return ApiClient::instance().userSession();
}
