#pragma once

#include "models/database/Course.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class CourseModel;
class CourseProgressWidget;
class CoverArtSource;
class QLabel;
class TambrixProgressIndicator;
class Tween;

// The one-shot requests of the onboarding's last page, which the first matching card consumes: open the
// tutorial course, or the course with id 31, when the courses tab is shown.
struct CourseOpeningRequests
{
    bool* openTutorialCourseOnShow = nullptr;
    bool* openCourse31OnShow = nullptr;
};

// One course of the courses tab: its cover, news badge, title and progress. A tap makes sure the course's
// chapters are stored and opens its course page. A card without a course is a shimmering placeholder.
class CourseCard : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
    // The title painted on the cover, as a reader of the widget tree finds it.
    Q_PROPERTY(QString text READ title)

public:
    static constexpr int imageHeight = 144;
    static constexpr int progressHeight = 48;
    static constexpr int cornerRadius = 20;
    static constexpr int shimmerMs = 1000;
    static inline const QColor loadingImageColour { 0xFF464646 };

    CourseCard(std::optional<Course> course, CourseModel& model, CourseOpeningRequests requests, QWidget* parent = nullptr);

    // A build: the new course in place, the texts read again, and the one-shot requests checked.
    void setCourse(std::optional<Course> course);
    const std::optional<Course>& course() const { return shown; }
    // The course's title; empty while the card waits for its course.
    QString title() const { return shown ? shown->title : QString(); }
    bool isLoading() const { return loading; }
    bool showsCover() const;
    QColor shimmerColour() const;

    // Stores the chapters when needed, hands them to the model and opens the course page.
    QCoro::Task<> openCourse(Course course);

    QSize sizeHint() const override { return QSize(343, imageHeight + progressHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void setLoading(bool on);
    void consumeRequests();

    std::optional<Course> shown;
    CourseModel& model;
    CourseOpeningRequests requests;
    bool loading = false;
    Tween* shimmer;
    CoverArtSource* cover;
    CourseProgressWidget* progress = nullptr;
    QWidget* overlay;
};
