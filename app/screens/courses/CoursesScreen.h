#pragma once

#include "utils/LocalizationHelperStateful.h"
#include "widgets/courses/CourseCard.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class AppearanceModel;
class CourseModel;
class LocalizationScope;
class PageScaffold;
class QVBoxLayout;
class SheetMusicRowWidget;
class TambrixButton;
class UserModel;

// The page of the courses tab: the sheet-music switch and the appearance button above the course cards.
class CoursesScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int loadingCards = 4;

    struct Models
    {
        CourseModel* courses = nullptr;
        AppearanceModel* appearance = nullptr; // none: the light look
        UserModel* user = nullptr;             // none: signed out
        CourseOpeningRequests requests;
    };

    // The page reads its texts while it is built: give it a parent below the window's text catalogue (the
    // navigator or tab bar takes it over when it shows it).
    CoursesScreen(Models models, QWidget* parent);

    const std::vector<CourseCard*>& cards() const { return courseCards; }
    SheetMusicRowWidget* sheetMusicRow() const { return sheetMusic; }

    // The list again from the model: cards changed in place, added or removed as the course list asks.
    void refresh();

private:
    void refreshAppearanceButton();

    Models models;
    PageScaffold* scaffold = nullptr;
    SheetMusicRowWidget* sheetMusic = nullptr;
    TambrixButton* appearanceButton = nullptr;
    QVBoxLayout* list = nullptr;
    std::vector<CourseCard*> courseCards;
};
