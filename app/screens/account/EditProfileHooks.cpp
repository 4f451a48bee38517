/*
 * Supplies the default set of hooks, which connect the profile editor to real pages, popups and
 * the file dialog. One set is shared by the whole process and can be replaced hook by hook, then
 * restored with reset().
 */
#include "EditProfileHooks.h"

#include "screens/profile/LocationEditScreen.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/settings/BirthDatePopup.h"

#include <QFileDialog>

namespace {

EditProfileHooks applicationHooks()
{
    EditProfileHooks hooks;
    // The caller gets a widget without a parent and has to place it in a layout or delete it.
    hooks.makeProfilePicture = [](std::optional<QString> address, int radius) -> QWidget* {
        return new ProfilePictureWidget({ .imageUrl = std::move(address), .radius = qreal(radius), .heroTag = QStringLiteral("edit-profile"),
                                          .enlargeOnTap = true });
    };
    // These coroutine lambdas capture nothing: what they need after a suspension sits in their
    // parameters, which live in the coroutine frame.
    hooks.openLocationEditor = [](QWidget* context) -> QCoro::Task<> { co_await TambrixNavigator::push(context, new LocationEditScreen); };
    hooks.showBirthDatePicker = [](QWidget* context, std::optional<QDate> stored,
                                   std::function<void(QDate)> onChange) -> QCoro::Task<> {
        BirthDatePopup::Change change = std::move(onChange);
        co_await BirthDatePopup::show(context, stored, std::move(change));
    };
    hooks.pickPhotoFile = [](QWidget* context) -> QCoro::Task<std::optional<QString>> {
        const QString path = QFileDialog::getOpenFileName(context, AppLocalization::instance().choosePhotoTitle(), QString(),
                                                          QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)"));
        // The dialog returns an empty path when it is cancelled, which becomes an empty optional
        // here.
        co_return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    return hooks;
}

} // namespace

EditProfileHooks& EditProfileHooks::shared()
{
    // Built on the first call and kept until the process ends.
    static EditProfileHooks hooks = applicationHooks();
    return hooks;
}

// Assigns into the existing object, so references obtained earlier from shared() stay valid and
// see the restored hooks.
void EditProfileHooks::reset() { shared() = applicationHooks(); }
