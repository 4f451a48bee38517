#pragma once

#include "ApiTestFixture.h"
#include "LocalizationScope.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "services/session/ApplicationUserSession.h"
#include "utils/navigation/Navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

class TambrixTextField;
class VerifyCodeWidget;

// The account pages as a user meets them: a window with the catalogue and a root navigator, the REST client
// against the account server's double, and the application's own user session on a fresh database and a
// real user model. Animations and delays move with the manual scheduler.
class AccountScreensFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the page as the first page of the window, or modally over what is shown.
    void show(QWidget* page);
    void pushModal(QWidget* page);
    // Runs the event loop and the scheduler until the predicate holds; false after the time-out.
    bool waitFor(const std::function<bool()>& predicate, int timeoutMs = 15000);
    void settle(int ms = 400);
    // A real click in the middle of a widget, as the mouse gives it.
    void click(QWidget* widget);
    void type(TambrixTextField* field, const QString& text);
    // Types the code one digit per box, as the focus moves along.
    static void enterCode(VerifyCodeWidget* boxes, const QString& code);
    // The page of the navigator's top route.
    QWidget* topPage() const;
    template <class Page>
    Page* top() const { return qobject_cast<Page*>(topPage()); }
    // Kept in the build tree for a look by eye.
    QImage screenshot(const QString& name);

    // Journal entries of a route of the double.
    size_t requestsTo(const char* path) { return server->requestsTo("POST", path).size(); }
    // The JSON body of the n-th request to a route.
    AccountServerProcess::Json bodyOf(const char* path, size_t n = 0)
    {
        return AccountServerProcess::Json::parse(server->requestsTo("POST", path).at(n)["body"].get<std::string>());
    }
    bool userRowExists();
    QString lastCodeFor(const std::string& purpose);

    QWidget window;
    LocalizationScope* scope = nullptr;
    Navigator* root = nullptr;
    std::unique_ptr<ApplicationUserSession> appSession;
    UserModel* userModel = nullptr;
};
