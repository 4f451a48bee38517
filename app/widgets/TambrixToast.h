#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

// Short messages over the top of the area of the navigator nearest to the context (a toast raised from the
// tab column covers the column only). Each call adds one more toast above those still shown.
class TambrixToast
{
public:
    static inline const QString defaultImage = QStringLiteral("assets/images/general/connection-issue.png");
    // Beside a failure that is not about the network: a full disk, a server that answered with an error.
    static inline const QString errorImage = QStringLiteral("assets/images/general/error-issue.png");
    // Fixed English: not in the text catalogue.
    static inline const QString invitationDescription =
        QStringLiteral("The student profile will be activated once the student accepts the invitation.");

    static void showToast(QWidget* context, const QString& message);
    static void showToastWithImage(QWidget* context, const QString& message, const QString& imageAsset);
    // The message of a failure beside the picture of what happened.
    static void showFailureToast(QWidget* context, const QString& message, const std::exception& error);
    // The no-network picture only when no answer came; the error picture for everything else.
    static QString imageFor(const std::exception& error);
    static void showToastWithDescription(QWidget* context, const QString& message, std::function<void()> onTap);
    // The message above an address the user can select and copy.
    static void showToastWithAddress(QWidget* context, const QString& message, const QString& address);
};
