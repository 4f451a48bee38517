#pragma once

#include "ApiTestFixture.h"
#include "RecordingAnalytics.h"

#include "LocalizationScope.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "utils/Browser.h"
#include "utils/navigation/Navigator.h"

#include <QImage>
#include <QLabel>
#include <QUrl>
#include <QWidget>

// The prompts in a 1200 × 800 window with the catalogue above it and a root navigator holding one page,
// against the account server's double; the scheduler moves only when stepped, the clock too; analytics and
// the browser are recorded.
class RetentionFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the manual scheduler and lets the event loop run.
    void advance(int ms);
    // Waits (in real time) for a network answer or another event-loop change.
    bool waitFor(const std::function<bool()>& done);
    // The signed-in user the shared models hold; none signs out.
    void setUser(std::optional<User> user);
    static User verifiedUser(int verified = 1);
    void useGerman();
    // Shows the page as a popup above the root navigator and lets it appear.
    void showPopup(QWidget* page);
    QImage grab(QWidget* widget);
    static void saveArtefact(const QImage& image, const QString& name);

    ManualClock manualClock;
    RecordingAnalytics analytics;
    QWidget window;
    LocalizationScope* scope = nullptr;
    Navigator* root = nullptr;
    QLabel* page = nullptr;
    std::vector<QUrl> opened;
    Browser::Opener previousBrowser;
};
