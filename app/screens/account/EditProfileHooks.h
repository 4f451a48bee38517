#pragma once

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the profile editor reaches beyond itself: the round photo view and the location editor of the profile
// pages, the birth-date popup of the settings pages, and the system's file picker. Tests put recording fakes
// in.
struct EditProfileHooks
{
    // The user's photo as a circle of the radius, from the picture's address (none: the empty picture).
    std::function<QWidget*(std::optional<QString> address, int radius)> makeProfilePicture;
    // The location editor, pushed over the context; completes when it is closed.
    std::function<QCoro::Task<>(QWidget* context)> openLocationEditor;
    // The birth-date popup: starts on the stored date (1 January 1990 when none), hands every turn of the
    // picker to the change callback, and completes once it has closed in any way.
    std::function<QCoro::Task<>(QWidget* context, std::optional<QDate> stored, std::function<void(QDate)> onChange)>
        showBirthDatePicker;
    // One image file chosen by the user, or none when the picker was cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> pickPhotoFile;

    static EditProfileHooks& shared();
    // Every hook back to the application's own (tests start from here).
    static void reset();
};
