/*
 * Offers the photo actions as rows of a bottom sheet and runs each as a coroutine started by a
 * click. Choosing a photo shows an indicator and starts computeImage, which prepares and uploads
 * the file and then closes both indicator and sheet; deleting asks for confirmation first and
 * closes the sheet only on success. The sheet can be destroyed during a wait, so the coroutines
 * hold a QPointer to it and check that before touching members again. Toasts are shown only while
 * the navigator still holds the sheet.
 */
#include "ProfilePictureSheet.h"

#include "ActivityIndicator.h"
#include "models/responses/ErrorResponse.h"
#include "screens/account/AccountRequests.h"
#include "screens/account/EditProfileHooks.h"
#include "services/api/services/UserApiService.h"
#include "utils/AppLocalization.h"
#include "utils/images/PhotoPreparation.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"
#include "widgets/dialogs/ConfirmationDialogs.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Compared with the message of the ErrorResponse caught in computeImage, to give an oversized
// photo its own toast.
const QString fileTooLargeCode = QStringLiteral("file-too-large");

QPushButton* sheetRow(const QString& title, const QColor& colour, const QString& name, QWidget* parent)
{
    auto* row = new QPushButton(title, parent);
    row->setObjectName(name);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setFixedHeight(ProfilePictureSheet::rowHeight);
    row->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    // QColor::name() yields the #rrggbb form the style sheet accepts, such as #d50000 for
    // deleteColour.
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }").arg(colour.name()));
    return row;
}

} // namespace

ProfilePictureSheet::ProfilePictureSheet(QWidget* pageContext, bool hasPicture, QWidget* parent)
    : QWidget(parent), context(pageContext)
{
    setObjectName(QStringLiteral("profilePictureSheet"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(0);
    if (hasPicture)
    {
        deleteButton = sheetRow(texts.deletePhotoTitle(), deleteColour, QStringLiteral("deletePhotoRow"), this);
        // The returned task is dropped here: a QCoro coroutine starts when called and keeps
        // running without an owner.
        connect(deleteButton, &QPushButton::clicked, this, [this] { deleteProfilePicture(); });
        column->addWidget(deleteButton);
    }
    chooseButton = sheetRow(texts.choosePhotoTitle(), Theme::text(Theme::TextRole::titleMedium).color,
                            QStringLiteral("choosePhotoRow"), this);
    connect(chooseButton, &QPushButton::clicked, this, [this] { choosePhoto(); });
    column->addWidget(chooseButton);
}

QCoro::Task<> ProfilePictureSheet::changeProfilePicture(QWidget* context, const User& user)
{
    // An empty address counts as no picture, so the delete row is left out for it too.
    const bool hasPicture = user.profilePictureUrl.has_value() && !user.profilePictureUrl->isEmpty();
    ModalBottomSheetRoute::Options options;
    options.topRadius = topRadius;
    co_await ModalBottomSheetRoute::show(context, new ProfilePictureSheet(context, hasPicture), options);
}

bool ProfilePictureSheet::isShown() const
{
    // The lookup starts from the parent, and having no navigator counts as not shown.
    const Navigator* navigator = Navigator::of(parentWidget());
    return navigator != nullptr && navigator->holds(this);
}

void ProfilePictureSheet::toast(const QString& message, const QString& image)
{
    // The page may be gone before the sheet; the sheet itself then serves as the toast's context.
    TambrixToast::showToastWithImage(context.isNull() ? static_cast<QWidget*>(this) : context.data(), message, image);
}

void ProfilePictureSheet::closeWithIndicator(const QPointer<ActivityIndicator>& indicator)
{
    // The indicator was opened after the sheet and over it, so it is closed first.
    ActivityIndicator::close(indicator.data());
    OwnRoute::close(this);
}

QCoro::Task<> ProfilePictureSheet::choosePhoto()
{
    // The file dialog can stay open for long, and the sheet may be destroyed meanwhile; self turns
    // null in that case.
    QPointer<ProfilePictureSheet> self(this);
    const std::optional<QString> path = co_await EditProfileHooks::shared().pickPhotoFile(this);
    if (self.isNull())
        co_return;
    // Both a missing path and an empty one count as nothing chosen; the sheet stays open for
    // another try.
    if (!path || path->isEmpty())
    {
        if (isShown())
            toast(AppLocalization::instance().missingPhotoTitle(), TambrixToast::errorImage);
        co_return;
    }
    if (isShown())
    {
        QPointer<ActivityIndicator> indicator = new ActivityIndicator(AppLocalization::instance().uploadingPhotoTitle());
        // The order matters: show() puts the indicator up without being awaited yet, computeImage
        // then works beneath it, and awaiting the stored task last waits until computeImage closes
        // the indicator. Awaiting show() first would block the upload from ever starting. The
        // sheet is closed along with the indicator, so code after the wait must not use members.
        QCoro::Task<> shown = ActivityIndicator::show(this, indicator.data());
        computeImage(*path, indicator);
        co_await std::move(shown);
    }
    AccountRequests::logEvent(QStringLiteral("profile_picture_changed"), { { QStringLiteral("source"), QStringLiteral("ImageSource.gallery") } });
}

// Both parameters are taken by value, so they live in the coroutine's own frame across its waits.
// Each way out after the preparation closes the indicator, since choosePhoto is waiting for that.
QCoro::Task<> ProfilePictureSheet::computeImage(QString filePath, QPointer<ActivityIndicator> indicator)
{
    QPointer<ProfilePictureSheet> self(this);
    std::optional<QByteArray> jpeg;
    try
    {
        jpeg = co_await PhotoPreparation::fixOrientationAsync(std::move(filePath));
    }
    catch (const PhotoPreparation::ReadError&)
    {
        jpeg.reset(); // an unreadable file is a photo that cannot be uploaded
    }
    // Without the sheet there is nothing to report or close except the indicator.
    if (self.isNull())
    {
        ActivityIndicator::close(indicator.data());
        co_return;
    }
    if (!jpeg)
    {
        // The toast comes before the closing, while isShown() can still find the sheet on the
        // navigator.
        if (isShown())
            toast(AppLocalization::instance().errorPhotoTitle(), TambrixToast::errorImage);
        closeWithIndicator(indicator);
        co_return;
    }
    // Stays empty when the failure is not an ErrorResponse. An empty optional equals neither code
    // below, so such a failure ends in the general error toast.
    std::optional<QString> failureCode;
    bool failed = false;
    try
    {
        QByteArray upload = std::move(*jpeg);
        co_await UserApiService::uploadPhoto(AccountRequests::session(), std::move(upload));
    }
    catch (const ErrorResponse& error)
    {
        failed = true;
        failureCode = error.message();
    }
    catch (...)
    {
        failed = true;
    }
    if (self.isNull())
    {
        ActivityIndicator::close(indicator.data());
        co_return;
    }
    if (failed && isShown())
    {
        // "Offline" only when no answer came: a server that answered with an error is not a lost network.
        const AppLocalizations& texts = AppLocalization::instance();
        if (failureCode == fileTooLargeCode)
            toast(texts.photoTooLargeTitle(), TambrixToast::errorImage);
        else if (failureCode == ErrorResponse::networkIssueCode)
            toast(texts.offlinePhotoTitle(), TambrixToast::defaultImage);
        else
            toast(texts.errorPhotoTitle(), TambrixToast::errorImage);
    }
    closeWithIndicator(indicator);
}

QCoro::Task<> ProfilePictureSheet::deleteProfilePicture()
{
    QPointer<ProfilePictureSheet> self(this);
    // The flag is shared between the dialog's callback and this coroutine, so it stays valid
    // whichever of them ends first. Dismissing the dialog leaves it false.
    auto confirmed = std::make_shared<bool>(false);
    ConfirmationDialog* dialog = ConfirmationDialogs::deleteConfirmationDialog(AppLocalization::instance(), [confirmed] { *confirmed = true; });
    co_await DismissibleDialogRoute::show(this, dialog);
    if (!*confirmed || self.isNull())
        co_return;
    QCoro::Task<> removal = UserApiService::removePhoto(AccountRequests::session());
    // The attempt turns the request's result into an outcome to inspect, so this method needs no
    // try block like the one in computeImage.
    const auto outcome = co_await AccountRequests::attempt(std::move(removal));
    if (self.isNull())
        co_return;
    if (!outcome.ok())
    {
        // After a failed removal the sheet stays open and the row can be pressed again.
        if (isShown())
            toast(AppLocalization::instance().offlineProfileTitle(), TambrixToast::defaultImage);
        co_return;
    }
    // Reached only after a successful removal.
    AccountRequests::logEvent(QStringLiteral("deleted_profile_picture"));
    if (isShown())
        OwnRoute::close(this);
}
