#pragma once

#include "models/database/Chapter.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class SampleModel;

// The play/pause button of a chapter's song preview on the course path, with "Preview", the loading mark or
// the time left. One preview plays at a time, shared through the sample model.
class ChapterSongPreview : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int iconSize = 18;
    // Shorter answers are no preview (an error text or an empty file).
    static constexpr int shortestPreviewBytes = 1000;
    static constexpr int startDelayMs = 1000;

    ChapterSongPreview(Chapter chapter, SampleModel& samples, QWidget* parent = nullptr);

    void setChapter(Chapter chapter);
    enum class Look
    {
        idle,
        loading,
        playing,
    };
    Look look() const;
    QString shownText() const;

    QCoro::Task<> press();

    QSize sizeHint() const override { return { 168, 34 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Chapter chapter;
    QPointer<SampleModel> samples;
};
