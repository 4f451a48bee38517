/*
 * Lets the signed-in user edit country, region and city, and sends them through a replaceable
 * update function. The first show copies the stored values from the user model into chosenCountry,
 * chosenRegion and the city field, then starts a repeating check of the city. From then on those
 * three hold the state: refresh() draws the rows from them and request() turns them into an
 * update. Triggers go through save(), which either calls send() or, while an update runs, leaves a
 * flag that makes send() run once more. Pickers report a list position, so the item lists and the
 * choose methods must walk the same data in the same order.
 */
#include "LocationEditWidget.h"

#include "DialogListWidget.h"
#include "LocationPickerRow.h"
#include "models/classes/CatalogueCountryTable.h"
#include "models/classes/LocationHelper.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/account/AccountRequests.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "services/api/services/UserApiService.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/ProfileWidget.h"
#include "widgets/elements/TambrixTextField.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

UserModel& userOf(const LocationEditWidget::Services& services)
{
    return services.user ? *services.user : Providers::of<UserModel>();
}

QString regionItem(const Region& region)
{
    // A region named Texas with the code TX becomes "Texas (TX)".
    return region.name + QStringLiteral(" (") + region.code + QLatin1Char(')');
}

QString storedCity(const UserModel& user)
{
    // Trimmed like the city in request(), so stored outer spaces do not count as a difference. No
    // user and no city both give an empty string, which equals an empty field.
    return user.user() && user.user()->city ? user.user()->city->trimmed() : QString();
}

} // namespace

// The user reference is taken from the services member, not from the parameter, which has been
// moved from by then. This relies on services being declared before user in the class.
LocationEditWidget::LocationEditWidget(Services given, QWidget* parent)
    : QWidget(parent), services(std::move(given)), user(userOf(services)), countryPicker(new LocationPickerRow(this)),
      regionPicker(new LocationPickerRow(this)),
      city(new TambrixTextField({ .input = TambrixTextInput::name, .style = TextFieldStyle::inlineStart }, nullptr)),
      description(new QLabel(this))
{
    setObjectName(QStringLiteral("locationEdit"));
    // Empty functions are replaced here, so send() and the open methods can call them without
    // testing.
    if (!services.updateUser)
        services.updateUser = [](UpdateUserRequest request) -> QCoro::Task<> {
            co_await UserApiService::updateUser(AccountRequests::session(), std::move(request));
        };
    if (!services.showPicker)
        services.showPicker = &LocationEditWidget::showPickerSheet;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(16);
    countryPicker->setObjectName(QStringLiteral("countryRow"));
    connect(countryPicker, &QAbstractButton::clicked, this, &LocationEditWidget::openCountryPicker);
    connect(countryPicker, &LocationPickerRow::cleared, this, &LocationEditWidget::clearCountry);
    column->addWidget(countryPicker);
    regionPicker->setObjectName(QStringLiteral("regionRow"));
    connect(regionPicker, &QAbstractButton::clicked, this, &LocationEditWidget::openRegionPicker);
    connect(regionPicker, &LocationPickerRow::cleared, this, &LocationEditWidget::clearRegion);
    column->addWidget(regionPicker);

    city->setObjectName(QStringLiteral("cityField"));
    cityRow = new ProfileWidget({ .content = city, .onPressed = [this] { city->lineEdit()->setFocus(Qt::MouseFocusReason); } }, this);
    cityRow->setObjectName(QStringLiteral("cityRow"));
    column->addWidget(cityRow);
    // The filter reports the field's focus changes to eventFilter(), which saves on both gaining
    // and losing focus.
    city->lineEdit()->installEventFilter(this);
    // textEdited fires for the user's typing but not for QLineEdit::setText, so filling the field
    // from code does not count as an edit.
    connect(city->lineEdit(), &QLineEdit::textEdited, this, &LocationEditWidget::cityEdited);
    connect(city->lineEdit(), &QLineEdit::returnPressed, this, &LocationEditWidget::finishEditing);

    description->setObjectName(QStringLiteral("shareLocationDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter);
    description->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    column->addWidget(description);
    column->addStretch(1);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

LocationEditWidget::~LocationEditWidget()
{
    // Child widgets are deleted by the base class after this body has run, so the filter comes off
    // first and a late focus event cannot reach a half-destroyed editor.
    city->lineEdit()->removeEventFilter(this);
    if (check)
        Scheduler::shared().cancel(*check);
}

void LocationEditWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the editor again after it was hidden keeps the choices made so far instead of
    // loading the stored ones over them.
    if (!started)
        start();
}

void LocationEditWidget::start()
{
    started = true;
    OnboardingAnalytics::searchEKitTapped();
    const auto& signedIn = user.user();
    city->setText(signedIn && signedIn->city ? *signedIn->city : QString());
    chosenCountry = signedIn && signedIn->countryCode ? LocationHelper::findCountry(*signedIn->countryCode) : std::nullopt;
    // A found country implies a signed-in user, so signedIn needs no second test here. The region
    // is looked up within that country, and without a country there is no region either.
    chosenRegion = chosenCountry && signedIn->regionCode ? LocationHelper::findRegion(chosenCountry->code, *signedIn->regionCode)
                                                         : std::nullopt;
    scheduleCheck();
    refresh();
}

// Redraws the rows from the current choices and changes none of them, so it may run at any time.
// The region row disappears for a country without regions.
void LocationEditWidget::refresh()
{
    const std::vector<Region> regions = LocationHelper::getRegions(chosenCountry);
    regionPicker->setVisible(!regions.empty());
    // The code CA gives "Select Your Province/Territory"; other countries with regions get "Select
    // Your State".
    const QString regionWord = chosenCountry && chosenCountry->code == QLatin1String("CA") ? QStringLiteral("Province/Territory")
                                                                                            : QStringLiteral("State");
    regionPicker->setShown(chosenRegion ? std::optional<QString>(regionItem(*chosenRegion)) : std::nullopt,
                           QStringLiteral("Select Your ") + regionWord);
    // The texts below need the localizations; until these are available the country row, city hint
    // and description stay as they are.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    countryPicker->setShown(chosenCountry ? std::optional<QString>(shownName(*chosenCountry)) : std::nullopt, texts.selectCountry());
    city->setHintText(texts.enterCity());
    description->setText(texts.shareLocationDescription());
}

UpdateUserRequest LocationEditWidget::request() const
{
    UpdateUserRequest request;
    // A missing choice is sent as an empty string, so clearing a row also clears the stored code
    // instead of leaving it out of the update.
    request.countryCode = chosenCountry ? chosenCountry->code : QString();
    request.regionCode = chosenRegion ? chosenRegion->code : QString();
    request.city = city->text().trimmed();
    return request;
}

void LocationEditWidget::save()
{
    // Nothing once the editor is no longer shown (its window closing takes the field's focus too).
    if (!isVisible())
        return;
    if (inFlight)
    {
        // Several saves during one update collapse into a single flag: three calls lead to one
        // follow-up request, built from the state at that later moment.
        saveAgain = true;
        return;
    }
    send();
}

// Sends the current state at once, without the checks of save(). Callers must make sure no other
// update is in flight.
void LocationEditWidget::send()
{
    inFlight = true;
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps its
    // parameters alive across a suspension but not the lambda object. The QPointer tells
    // afterwards whether the editor still exists.
    [](QPointer<LocationEditWidget> self, UpdateUserRequest request) -> QCoro::Task<> {
        // Copied to a local so that the function outlives the editor if that is deleted during the
        // wait.
        auto update = self->services.updateUser;
        try
        {
            co_await update(std::move(request));
        }
        catch (const std::exception& error)
        {
            // Not shown; the check each second sends a changed city again.
            qDebug() << "Location update failed:" << error.what();
        }
        if (!self)
            co_return;
        // Reached after success and after a caught failure alike, so a failed update does not
        // block later saves.
        self->inFlight = false;
        if (self->saveAgain)
        {
            // Lowered before the next send, so a save asked for during that one can raise it
            // again.
            self->saveAgain = false;
            self->send();
        }
    }(this, request());
}

void LocationEditWidget::scheduleCheck()
{
    check = Scheduler::shared().schedule(checkInterval, this, [this] {
        // This run has used up its id, so it is dropped before the next one is stored; the
        // destructor then cancels a pending check and not a finished one.
        check.reset();
        checkCity();
        scheduleCheck();
    });
}

void LocationEditWidget::checkCity()
{
    // Compares the city alone. Country and region are saved where they are picked or cleared, so a
    // failed update of those is not noticed here.
    if (city->text().trimmed() != storedCity(user))
        save();
}

void LocationEditWidget::cityEdited()
{
    if (oneShotSet)
        return;
    // Not lowered again, so the delayed save happens once per editor; later typing is picked up by
    // the repeating check.
    oneShotSet = true;
    Scheduler::shared().schedule(firstTypingSaveDelay, this, [this] { save(); });
}

void LocationEditWidget::finishEditing()
{
    save();
    // Losing the focus runs save() a second time through eventFilter(). While the first update is
    // still in flight, that call merely asks for a follow-up.
    city->lineEdit()->clearFocus();
}

bool LocationEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == city->lineEdit() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        save();
    // The event is passed on, so the field still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

QString LocationEditWidget::shownName(const Country& country) const
{
    // The process's country list keeps the language of its first read; the editor names the countries in
    // the window's language, as the profile pages do, and keeps storing only the code.
    if (!LocalizationRefresh::available(this))
        return country.name;
    // A code without an entry in the catalogue falls back to the name in the country list.
    return CatalogueCountryTable(localizations()).countryName(country.code).value_or(country.name);
}

QStringList LocationEditWidget::countryItems() const
{
    QStringList items;
    // Keeps the order of LocationHelper::countries(), since chooseCountry() uses the picked
    // position as an index into that list. Sorting or filtering here would select the wrong
    // country.
    for (const Country& country : LocationHelper::countries())
        items << country.flagEmoji() + QStringLiteral("  ") + shownName(country);
    return items;
}

QStringList LocationEditWidget::regionItems() const
{
    QStringList items;
    // The same list and order that chooseRegion() indexes.
    for (const Region& region : LocationHelper::getRegions(chosenCountry))
        items << regionItem(region);
    return items;
}

void LocationEditWidget::openCountryPicker()
{
    [](QPointer<LocationEditWidget> self) -> QCoro::Task<> {
        // The callback holds a QPointer because the picker may report a choice after the editor is
        // gone.
        std::function<void(int)> chosen = [self](int position) {
            if (self)
                self->chooseCountry(position);
        };
        auto picker = self->services.showPicker;
        co_await picker(self, self->countryItems(), std::move(chosen));
        // The choice itself only changes the state and the rows; the save waits until the picker
        // has closed, and also runs when nothing was picked.
        if (self)
            self->save();
    }(this);
}

void LocationEditWidget::openRegionPicker()
{
    [](QPointer<LocationEditWidget> self) -> QCoro::Task<> {
        std::function<void(int)> chosen = [self](int position) {
            if (self)
                self->chooseRegion(position);
        };
        auto picker = self->services.showPicker;
        co_await picker(self, self->regionItems(), std::move(chosen));
        if (self)
            self->save();
    }(this);
}

void LocationEditWidget::chooseCountry(int position)
{
    const auto& countries = LocationHelper::countries();
    if (position < 0 || std::size_t(position) >= countries.size())
        return;
    // Picking the same country again keeps the region. A different code drops it, because a region
    // belongs to its country.
    if (!chosenCountry || chosenCountry->code != countries[std::size_t(position)].code)
        chosenRegion.reset();
    chosenCountry = countries[std::size_t(position)];
    refresh();
}

void LocationEditWidget::chooseRegion(int position)
{
    // Fetched anew from the chosen country, so the position is valid only while that country is
    // the one the list was built for.
    const std::vector<Region> regions = LocationHelper::getRegions(chosenCountry);
    if (position < 0 || std::size_t(position) >= regions.size())
        return;
    chosenRegion = regions[std::size_t(position)];
    refresh();
}

void LocationEditWidget::clearCountry()
{
    chosenCountry.reset();
    // A region without its country would be sent as a code that belongs to nothing.
    chosenRegion.reset();
    refresh();
    save();
}

void LocationEditWidget::clearRegion()
{
    chosenRegion.reset();
    refresh();
    save();
}

QCoro::Task<> LocationEditWidget::showPickerSheet(QWidget* context, QStringList items, std::function<void(int)> onSelected)
{
    auto* panel = new DialogListWidget(std::move(items), std::move(onSelected), context);
    panel->setParent(nullptr);
    DismissibleDialogRoute::Options options;
    options.placement = [](const QRect& stage) {
        // Full height at the left edge, and never wider than the stage: on a stage narrower than
        // panelWidth the panel takes its whole width.
        return QRect(stage.left(), stage.top(), std::min(DialogListWidget::panelWidth, stage.width()), stage.height());
    };
    co_await DismissibleDialogRoute::show(context, panel, options);
}
