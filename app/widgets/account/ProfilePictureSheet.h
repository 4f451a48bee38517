#pragma once

#include "models/database/User.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class ActivityIndicator;
class QPushButton;

// The photo sheet of the profile editor: "Delete Current Photo" (only while the user has one) and "Choose
// Photo". A chosen file is turned upright, cut to the middle square of 1024 pixels and uploaded while the
// activity indicator covers the window; the sheet and the indicator close together whatever the outcome.
class ProfilePictureSheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr int topRadius = 20;
    static constexpr int rowHeight = 56;
    static inline const QColor deleteColour { 0xFFD50000 };

    // Opens the sheet over the context (whose navigator also shows the toasts); completes once it has closed.
    static QCoro::Task<> changeProfilePicture(QWidget* context, const User& user);

    ProfilePictureSheet(QWidget* context, bool hasPicture, QWidget* parent = nullptr);

    // None when the user has no picture.
    QPushButton* deleteRow() const { return deleteButton; }
    QPushButton* chooseRow() const { return chooseButton; }

    QCoro::Task<> choosePhoto();
    QCoro::Task<> computeImage(QString filePath, QPointer<ActivityIndicator> indicator);
    QCoro::Task<> deleteProfilePicture();

private:
    bool isShown() const;
    // The message beside the picture of what went wrong.
    void toast(const QString& message, const QString& image);
    void closeWithIndicator(const QPointer<ActivityIndicator>& indicator);

    QPointer<QWidget> context;
    QPushButton* deleteButton = nullptr;
    QPushButton* chooseButton = nullptr;
};
