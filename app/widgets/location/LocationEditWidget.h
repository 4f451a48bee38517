#pragma once

#include "models/classes/Country.h"
#include "models/classes/Region.h"
#include "models/requests/UpdateUserRequest.h"
#include "utils/LocalizationHelperStateful.h"
#include "utils/Scheduler.h"

#include <QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class LocationPickerRow;
class ProfileWidget;
class QLabel;
class TambrixTextField;
class UserModel;

// The signed-in user's country, region (for the United States, Brazil and Canada) and city. There is no
// save button: a focus change of the city field, "done", a closed picker, a cleared row, a one-shot 2 s
// after the first typing and a check each second of the city against the stored one all save. One update
// is in flight at a time; a save asked for meanwhile goes once after it, with the state of that moment, so
// an older answer never lands last.
class LocationEditWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    using Picker = std::function<QCoro::Task<>(QWidget* context, QStringList items, std::function<void(int)> onSelected)>;

    struct Services
    {
        UserModel* user = nullptr;                                   // none: the registry's
        std::function<QCoro::Task<>(UpdateUserRequest)> updateUser {}; // none: the data layer's update
        Picker showPicker {};                                        // none: showPickerSheet
    };

    static constexpr std::chrono::milliseconds firstTypingSaveDelay { 2000 };
    static constexpr std::chrono::milliseconds checkInterval { 1000 };

    explicit LocationEditWidget(Services services, QWidget* parent = nullptr);
    explicit LocationEditWidget(QWidget* parent = nullptr) : LocationEditWidget(Services(), parent) {}
    ~LocationEditWidget() override;

    // Opens the pick list as a panel at the window's left edge; completes once it has closed.
    static QCoro::Task<> showPickerSheet(QWidget* context, QStringList items, std::function<void(int)> onSelected);

    void refresh();
    // The request of a save now: the two codes ("" when none) and the trimmed city, nothing else.
    UpdateUserRequest request() const;
    void save();

    void openCountryPicker();
    void openRegionPicker();
    void clearCountry();
    void clearRegion();
    // A choice from a picker; another country (or none) clears the region.
    void chooseCountry(int position);
    void chooseRegion(int position);

    // A country's name in the window's language.
    QString shownName(const Country& country) const;
    QStringList countryItems() const;
    QStringList regionItems() const;

    const std::optional<Country>& country() const { return chosenCountry; }
    const std::optional<Region>& region() const { return chosenRegion; }
    LocationPickerRow* countryRow() const { return countryPicker; }
    LocationPickerRow* regionRow() const { return regionPicker; }
    TambrixTextField* cityField() const { return city; }
    bool isSaving() const { return inFlight; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void send();
    void scheduleCheck();
    void checkCity();
    void cityEdited();
    void finishEditing();

    Services services;
    UserModel& user;
    std::optional<Country> chosenCountry;
    std::optional<Region> chosenRegion;
    LocationPickerRow* countryPicker;
    LocationPickerRow* regionPicker;
    TambrixTextField* city;
    ProfileWidget* cityRow;
    QLabel* description;
    bool started = false;
    bool oneShotSet = false;
    bool inFlight = false;
    bool saveAgain = false;
    std::optional<Scheduler::Id> check;
};
