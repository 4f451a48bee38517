#pragma once

#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <memory>

class FollowModel;
class FollowWidget;
class PageScaffold;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class QVariantAnimation;
class Scheduler;
class SearchFollowersWidget;

// The followers and followed users of one profile, in two segments. On the own profile a search control in
// the top bar turns the page into the search view: 300 ms after it is asked for, the field widens over the
// bar (another 300 ms), focused; every change of text starts a new search; "Cancel" returns to the
// segments, which start anew, and keeps the text and the results for the next time.
class FollowListScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 300;
    static constexpr int widenMs = 300;
    static constexpr int cancelLabelRoom = 100;

    FollowListScreen(FollowModel& graph, std::shared_ptr<ProfileUser> profile, bool isFollowing, bool startInSearch,
                     Scheduler* scheduler = nullptr, QWidget* parent = nullptr);

    void enableSearch();
    void cancelSearch();
    void refresh();

    bool inSearchMode() const { return searchMode; }
    bool showsSearchField() const { return fieldShown; }
    PageScaffold* scaffold() const { return frame; }
    QAbstractButton* searchButton() const { return searchIcon; }
    QLineEdit* searchField() const { return field; }
    QPushButton* cancelButton() const { return cancel; }
    FollowWidget* segments() const { return follow; }
    SearchFollowersWidget* searchView() const { return search; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showBody();
    void placeSearchBox();
    void textChanged(const QString& text);

    FollowModel& graph;
    std::shared_ptr<ProfileUser> profile;
    bool isFollowing;
    bool ownLists;
    Scheduler& scheduler;
    bool searchMode = false;
    bool fieldShown = false;
    qreal widening = 0; // 0: the icon alone, 1: the whole bar
    PageScaffold* frame;
    QWidget* body;
    QWidget* searchBox = nullptr;
    QAbstractButton* searchIcon = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* cancel = nullptr;
    QVariantAnimation* widen = nullptr;
    FollowWidget* follow = nullptr;
    SearchFollowersWidget* search = nullptr;
};
