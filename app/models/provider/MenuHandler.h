#pragma once

#include "MenuTarget.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class DurationModel;
class PlayAlongModel;
class PlaybackModel;
class QWidget;
class VolumeModel;

// The host's menu bar steers the application: each item sends a command text, which becomes transport
// actions on the open run, mixer changes, the run's settings sheets, web links or the settings page. Every
// command checks its own conditions; the host's enabling of items is not relied on.
class MenuHandler : public MenuTarget
{
    Q_OBJECT

public:
    // The models of the open run and the shared mixer; each may be missing.
    struct Models
    {
        PlayAlongModel* run = nullptr;
        PlaybackModel* transport = nullptr;
        VolumeModel* mixer = nullptr;
        DurationModel* position = nullptr;
    };

    // What the commands open; each defaults to the application's own piece, tests record.
    struct Actions
    {
        std::function<void()> openWebsite;
        std::function<void(QWidget* root)> sendSupportEmail;
        // The run screen's left column, where the sheets slide up; none while no run screen is shown.
        std::function<QWidget*()> leftHighway;
        std::function<void(QWidget* column, VolumeModel& mixer)> openVolumeSheet;
        std::function<void(QWidget* column, PlayAlongModel& run)> openTempoSheet;
        // The profile tab, the tab column back to its first page, then the settings page on top.
        std::function<void()> openSettings;
    };

    static constexpr qint64 guardMs = 500;

    // The engine bridge's road: the open run's models as it holds them.
    QCoro::Task<> handleClick(const QString& command, PlayAlongTarget* run, PlaybackTarget* transport, VolumeTarget* mixer,
        DurationTarget* position) override;
    static void handleClick(const QString& command, Models models);

    static void setActions(Actions actions);
    static void setClock(const Clock* clock); // none: the system clock
    // Milliseconds since the epoch of the last command; none before the process's first.
    static std::optional<qint64> lastKeyboardTimestamp();
    // Forgets the last command, as a new process would (tests).
    static void forgetLastCommand();

    // Where "next section" and "previous section" go from the position, given the sections' start times in
    // order; none where the command does nothing.
    static std::optional<double> nextSectionStart(const std::vector<double>& starts, double position);
    static std::optional<double> previousSectionStart(const std::vector<double>& starts, double position);

private:
    static bool handleUnguarded(const QString& command, const Models& models);
    // False when the command stops before the timestamp is moved.
    static bool handleGuarded(const QString& command, const Models& models);
    static void stepSection(bool forwards, const Models& models);
    static qint64 nowMs();
};
