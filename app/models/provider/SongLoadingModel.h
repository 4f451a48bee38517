#pragma once

#include "SongLoadingTarget.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

class Scheduler;
class QWidget;

// The progress of the start of a run, shown by the chapter pop-up next to its loading title (its level
// buttons stay disabled while a start is under way). One per process.
class SongLoadingModel : public SongLoadingTarget
{
    Q_OBJECT

public:
    // None means the process's scheduler.
    explicit SongLoadingModel(Scheduler* scheduler = nullptr);

    std::optional<double> loadingProgress() const { return loading; }
    std::optional<double> downloadProgress() const { return download; }
    int fileCount() const { return files; }
    // Set by the start of a run: 3 with a vocal track, else 2.
    void setFileCount(int count) { files = count; }

    void startHighwayLoading();
    void fetchedChapterDifficulty();
    void drumKitSet();
    // One more song file is in: 0.6 of the whole is shared among the files.
    void songDownloaded();
    void songLoaded();
    // 1.0; one second later, if nothing moved it, the progress disappears.
    void songStarted();
    void resetLoading();
    void songEnded();
    // The host's report of the file it is downloading (0 to 1).
    void updateDownloadProgress(double fraction) override;

    // The percentage text in the language of the context (the system's without one).
    QString getHighwayLoadingProgressString(const QWidget* context) const;
    QString progressText(const QLocale& locale) const;

private:
    void setLoading(std::optional<double> value);

    Scheduler& scheduler;
    std::optional<double> loading;
    std::optional<double> download;
    int files = 0;
};
