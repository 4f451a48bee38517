#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ActivityModel;
class ActivityWidget;
class PageScaffold;

// The Activity page: the statistics of the user's own root model (the tab) or of one student's model (the
// teacher's student page, which hands its model over for the page's lifetime).
class ActivityScreen : public QWidget
{
    Q_OBJECT
public:
    // Without a model the page reads the root's.
    explicit ActivityScreen(QWidget* parent = nullptr);
    explicit ActivityScreen(std::unique_ptr<ActivityModel> studentModel, QWidget* parent = nullptr);
    ~ActivityScreen() override;

    ActivityModel& model() const { return *shown; }
    ActivityWidget* content() const { return body; }
    PageScaffold* scaffold() const { return frame; }

    // The root's activity model, registered for its first read.
    static void provideModel();
    // The Activity tab's page over that model; none when the registry lacks it.
    static ActivityScreen* buildTabPage();

private:
    void build();

    std::unique_ptr<ActivityModel> owned;
    ActivityModel* shown = nullptr;
    PageScaffold* frame = nullptr;
    ActivityWidget* body = nullptr;
};
