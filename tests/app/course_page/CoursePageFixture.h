#pragma once

#include "ApiTestFixture.h"
#include "LocalizationScope.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/SampleModel.h"
#include "models/provider/SongLoadingModel.h"
#include "models/provider/UserModel.h"
#include "screens/courses/CourseDetailScreen.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Navigator;

// The course page in a window of its own over the account server's double: the root navigator covers the
// window, the shared models are the fixture's, time moves only when advanced, and the walk-through bubbles
// and reward pages are recorded instead of shown.
class CoursePageFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The course (5 unless told) with its chapters from the double, stored and put into the model.
    Course loadCourse(int courseId = 5);
    CourseDetailScreen* openPage(const Course& course, std::optional<int> chapterIndex = std::nullopt,
        std::optional<QString> levelName = std::nullopt);
    void signInVerified();

    // Steps the application's time, running what came due and the event loop.
    void advance(int ms);
    // Network answers arrive in real time while application time stands still.
    bool waitFor(const std::function<bool()>& done);
    void click(QWidget* widget, QPoint at);
    QImage grab(QWidget* widget);
    static void saveArtefact(const QImage& image, const QString& name);

    std::unique_ptr<CourseModel> model;
    std::unique_ptr<SampleModel> samples;
    std::unique_ptr<SongLoadingModel> loading;
    std::unique_ptr<UserModel> user;
    QWidget window;
    Navigator* root = nullptr;
    CourseDetailScreen* page = nullptr;
    QTemporaryDir imageFolder;
    std::vector<QString> bubbles;
};
