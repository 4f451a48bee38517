/*
 * Turns each kind of message into a TambrixToastWidget::Content and hands it to the navigator
 * found from the context. The show calls all end in insert(), which builds the widget with that
 * navigator as its overlay and adds it as an entry. A failure first picks its picture through
 * imageFor().
 */
#include "TambrixToast.h"

#include "TambrixToastWidget.h"
#include "models/responses/ErrorResponse.h"
#include "utils/navigation/Navigator.h"

namespace {

void insert(QWidget* context, TambrixToastWidget::Content content)
{
    Navigator* overlay = Navigator::of(context);
    if (overlay == nullptr)
    {
        // Without a navigator the toast is dropped, its onTap included, and the call returns
        // normally.
        qWarning("TambrixToast: no overlay above the context");
        return;
    }
    overlay->insertOverlayEntry(new TambrixToastWidget(std::move(content), overlay));
}

} // namespace

void TambrixToast::showToast(QWidget* context, const QString& message) { showToastWithImage(context, message, defaultImage); }

void TambrixToast::showToastWithImage(QWidget* context, const QString& message, const QString& imageAsset)
{
    insert(context, { message, std::nullopt, imageAsset, {} });
}

void TambrixToast::showFailureToast(QWidget* context, const QString& message, const std::exception& error)
{
    showToastWithImage(context, message, imageFor(error));
}

QString TambrixToast::imageFor(const std::exception& error)
{
    // The pointer form of the cast gives null for an exception of another type, so that one gets
    // errorImage.
    const auto* response = dynamic_cast<const ErrorResponse*>(&error);
    return response != nullptr && response->message() == ErrorResponse::networkIssueCode ? defaultImage : errorImage;
}

void TambrixToast::showToastWithAddress(QWidget* context, const QString& message, const QString& address)
{
    // With a description set the widget makes no picture, so defaultImage only fills its place in
    // the positional list.
    insert(context, { message, address, defaultImage, {}, true });
}

void TambrixToast::showToastWithDescription(QWidget* context, const QString& message, std::function<void()> onTap)
{
    insert(context, { message, invitationDescription, defaultImage, std::move(onTap) });
}
