#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class OnboardingSheetWidget;
class OnboardingTextColumn;
class VideoView;

// The frame of the sensor calibration pages: a looping clip above a title, a text and Continue. The pages
// differ only in their clip, texts, events and where Continue and back lead; each page is its own class.
// The clip's area stays black until the player shows it, and no action waits for the clip.
class CalibrationScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    struct Texts
    {
        std::function<QString(const AppLocalizations&)> title;
        std::function<QString(const AppLocalizations&)> body;
        // The text button below Continue, when the page has one (it is then its way back).
        std::function<QString(const AppLocalizations&)> secondary;
    };

    // Where the clip plays: the media area at its top, the same area at its bottom while the window is short,
    // or over the card down to the bottom card (the media area then plain grey).
    enum class VideoPlacement
    {
        media,
        mediaBottomWhenShort,
        overlay,
    };

    virtual void continuePressed() = 0;
    virtual void backPressed() = 0;

    OnboardingSheetWidget* sheet() const { return frame; }
    // The clip the page plays ("asset://" paths are our own resources).
    const QString& videoAddress() const { return video; }
    VideoView* videoView() const { return view; }

protected:
    CalibrationScreen(const char* name, QString videoAddress, Texts texts, bool ownBackArrow, VideoPlacement placement,
                      QWidget* parent);

    // Whole seconds since the page was created.
    qint64 seconds() const;

private:
    QString video;
    qint64 createdMs;
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* column;
    VideoView* view;
};
