#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Short messages over the top of the area of the navigator nearest to the context (a toast raised from the
// tab column covers the column only). Each call adds one more toast above those still shown.
class TambrixToast
{
public:
    static inline const QString defaultImage = QStringLiteral("assets/images/general/connection-issue.png");
    // Fixed English: not in the text catalogue.
    static inline const QString invitationDescription =
        QStringLiteral("The student profile will be activated once the student accepts the invitation.");

    static void showToast(QWidget* context, const QString& message);
    static void showToastWithImage(QWidget* context, const QString& message, const QString& imageAsset);
    static void showToastWithDescription(QWidget* context, const QString& message, std::function<void()> onTap);
    // The message above an address the user can select and copy.
    static void showToastWithAddress(QWidget* context, const QString& message, const QString& address);
};
