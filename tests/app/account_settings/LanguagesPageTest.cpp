/*
 * Drives the language page against the account server's double through three situations: a choice
 * that succeeds, a choice made while signed out, and reloads that fail. SetUp puts the language
 * and course models into the shared providers and ties the language model to the localization
 * scope and the request header, so a single call to languageChosen reaches the texts, the requests
 * and the stored content. The tests wait until the page is no longer busy before they read what
 * the reload left in the models, the database, the server's journal and the recorded analytics
 * events.
 */
#include "AccountSettingsFixture.h"

#include "models/provider/CourseModel.h"
#include "models/provider/LanguageModel.h"
#include "screens/account/LanguagesScreen.h"
#include "screens/account/SettingsHooks.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/SecurityApiService.h"
#include "startup/RequestLanguageHeader.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/UserDatabaseService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"

#include <QAbstractButton>
#include <QLabel>

// The languages page as the application wires it: the interface follows the language model, the request
// header follows both, and a choice reloads the content from the double.
class LanguagesPageTest : public AccountSettingsFixture
{
protected:

    void SetUp() override
    {
        // The base goes first, because the lines below use its settings, scope and window.
        AccountSettingsFixture::SetUp();
        Providers::shared().provide(std::make_unique<LanguageModel>(settings.get()));
        // Registered through the CourseTarget type but read back as CourseModel two lines down, so
        // the one instance has to answer to both.
        Providers::shared().provideAs<CourseTarget>(std::make_unique<CourseModel>(settings.get()));
        languageModel = &Providers::shared().read<LanguageModel>();
        courses = &Providers::shared().read<CourseModel>();
        // The window is the context object, so Qt drops the connection when the window is
        // destroyed. The lambda reads scope and languageModel when the signal fires, so both
        // pointers must still be valid then.
        QObject::connect(languageModel, &LanguageModel::changed, &window, [this] { scope->setApplicationLocale(languageModel->locale()); });
        RequestLanguageHeader::follow(ApiClient::instance(), *languageModel, *scope, &window);
    }
    LanguagesScreen* open()
    {
        // An empty page lies underneath, so the languages page has a route to go back to.
        auto* first = new QWidget;
        show(first);
        auto* page = new LanguagesScreen(LanguagesScreen::sharedModels());
        TambrixNavigator::push(first, page);
        settle();
        return page;
    }
    static QAbstractButton* backItem(LanguagesScreen* page) { return page->scaffold()->leadingItem(); }

    // "from>to" of each language change.
    QStringList changes() const
    {
        QStringList list;
        // Other events are skipped and the recorded order is kept; an event with from "en" and to
        // "de" becomes "en>de".
        for (const auto& [name, parameters] : analytics->events)
            if (name == "update_language_tapped")
                list << parameters.value("from").toString() + ">" + parameters.value("to").toString();
        return list;
    }

    // Both are borrowed: the shared providers own the models, and SetUp fills the pointers.
    LanguageModel* languageModel = nullptr;
    CourseModel* courses = nullptr;
};

TEST_F(LanguagesPageTest, GermanRedrawsAtOnceAndReloadsTheContentInGerman)
{
    // With a user signed in the reload also fetches /users/self; the signed-out test below expects
    // no such request.
    signInDemo();
    LanguagesScreen* page = open();
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "Languages");
    EXPECT_EQ(page->entries(), QStringList({ "English", "German", "Spanish", "Japanese", "Portuguese" }));
    ASSERT_NE(backItem(page), nullptr);
    EXPECT_TRUE(backItem(page)->isVisible());
    // Drops the requests of the sign-in and of opening the page, since every entry found later
    // must carry the new language.
    server->clearJournal();

    // The choice takes effect before the reload's first answer arrives.
    page->languageChosen(QStringLiteral("German"));
    // No events have run since the choice, so these checks see what languageChosen did within the
    // call itself.
    EXPECT_TRUE(page->busy());
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "Sprachen");
    EXPECT_EQ(page->loadingLine()->text(), "Lade Deutsch");
    EXPECT_TRUE(page->loadingLine()->isVisible());
    EXPECT_FALSE(backItem(page)->isVisible());
    screenshot("settings-languages-loading");

    ASSERT_TRUE(waitFor([&] { return !page->busy(); }));
    settle();
    EXPECT_TRUE(backItem(page)->isVisible());
    EXPECT_EQ(languageModel->languageCode(), "de");
    EXPECT_EQ(changes(), QStringList({ "en>de" }));
    const auto requests = server->journal();
    // The loop over the requests would pass without checking anything if the journal were empty.
    ASSERT_FALSE(requests.empty());
    EXPECT_FALSE(server->requestsTo("GET", "/users/self").empty()) << "a verified user gets the user's data again";
    for (const auto& request : requests)
    {
        SCOPED_TRACE(request["target"].get<std::string>());
        EXPECT_EQ(request["headers"].value("language", std::string()), "de");
    }
    QStringList titles;
    for (const Course& course : courses->courses())
        titles << course.title;
    // A German course title can only come with reloaded content, so this shows more than a
    // translated interface.
    EXPECT_TRUE(titles.contains("Erste Grooves")) << titles.join(", ").toStdString();
    // The list names the languages in the language now shown: the entry chosen as "German" reads
    // "Deutsch" from here on, and the next choice uses that name.
    EXPECT_EQ(page->currentEntry(), "Deutsch");
    screenshot("settings-languages-german");

    // The same language again does nothing.
    server->clearJournal();
    page->languageChosen(QStringLiteral("Deutsch"));
    EXPECT_FALSE(page->busy());
    // Gives a request time to reach the double before the journal is expected to be empty.
    settle();
    EXPECT_TRUE(server->journal().empty());
}

// No code is stored at first, although the interface is already English. The event still says "en"
// for its from part, so that value can't come from a stored choice, and choosing the language
// already shown does store it here.
TEST_F(LanguagesPageTest, EnglishWithNothingChosenIsStoredAsEnglish)
{
    LanguagesScreen* page = open();
    ASSERT_FALSE(languageModel->languageCode().has_value());
    page->languageChosen(QStringLiteral("English"));
    ASSERT_TRUE(waitFor([&] { return !page->busy(); }));
    EXPECT_EQ(languageModel->languageCode(), "en");
    EXPECT_EQ(changes(), QStringList({ "en>en" }));
    // Signed out: the signed-out content, which is the course list without a user.
    EXPECT_TRUE(server->requestsTo("GET", "/users/self").empty());
}

TEST_F(LanguagesPageTest, AReloadThatFailsKeepsTheUserAndTheCoursesAndSaysWhy)
{
    // Each fault of the user's or the course list's request: nothing stored changes, the user stays signed
    // in with the earlier content, and a toast in the language just chosen says what happened. The cases
    // switch to German and back to English in turn.
    const char* generic[] = { "Etwas ist schiefgelaufen, bitte versuche es später erneut", "Something went wrong, please try again later" };
    const char* offline[] = { "Der Server ist nicht erreichbar, bitte versuche es später erneut.", "Can't reach the server, please try again later." };
    struct Case
    {
        const char* name;
        AccountServerProcess::Json fault;
        // Points at one of the two arrays above, where index 0 is the German text and index 1 the
        // English one.
        const char** messages;
    };
    const Case cases[] = {
        { "user 500", { { "method", "GET" }, { "path", "/users/self" }, { "status", 500 }, { "code", "internal-error" } }, generic },
        { "user dropped", { { "method", "GET" }, { "path", "/users/self" }, { "kind", "drop" }, { "times", -1 } }, offline },
        { "user HTML", { { "method", "GET" }, { "path", "/users/self" }, { "kind", "malformed" }, { "status", 200 }, { "body", "<html>proxy</html>" } },
            generic },
        { "courses 500", { { "method", "GET" }, { "path", "/courses" }, { "status", 500 }, { "code", "internal-error" } }, generic },
    };
    signInDemo();
    // The count below must come from a filled list; with zero courses the later comparisons could
    // not show that anything was kept.
    ASSERT_TRUE(waitFor([&] { return !courses->courses().empty(); }));
    const size_t courseCount = courses->courses().size();
    LanguagesScreen* page = open();
    int turn = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Toasts of earlier turns may still be listed, so they are noted here and taken out again
        // before the comparison.
        const QStringList before = toasts();
        server->armFault(test.fault);
        // Turns 0 to 3 give German, English, German, English, so each case is a real change; the
        // same language again would not reload. The second name is "Englisch" because the page is
        // German by then. The last case ends in English, which makes the German choice after the
        // loop a change too. As turn is already raised here, the first case sees 1 further down.
        const bool german = turn++ % 2 == 0;
        page->languageChosen(german ? QStringLiteral("German") : QStringLiteral("Englisch"));
        ASSERT_TRUE(waitFor([&] { return !page->busy(); }));
        settle();

        const std::optional<User> stored = UserDatabaseService::getUserFromDatabase();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->email, "demo@tambrix.example");
        ASSERT_TRUE(userModel->user().has_value());
        EXPECT_EQ(userModel->user()->email, "demo@tambrix.example");
        EXPECT_TRUE(storedTokenText().has_value());
        EXPECT_EQ(CoursesDatabaseService::getCourses().size(), courseCount);
        EXPECT_EQ(courses->courses().size(), courseCount);
        QStringList shown = toasts();
        // One copy goes for each earlier toast. The first and third cases expect the same German
        // text, so if the first toast is still listed, the third case's own copy remains.
        for (const QString& earlier : before)
            shown.removeOne(earlier);
        EXPECT_EQ(shown, QStringList { QString::fromUtf8(test.messages[german ? 0 : 1]) }) << toasts().join(" | ").toStdString();
        if (turn == 1)
            screenshot("settings-languages-reload-failed");
        // The next case must meet its own fault alone, and the reload after the loop needs normal
        // answers.
        server->clearFaults();
    }

    // With the server back the reload replaces the content in the new language.
    page->languageChosen(QStringLiteral("German"));
    ASSERT_TRUE(waitFor([&] { return !page->busy(); }));
    ASSERT_TRUE(UserDatabaseService::getUserFromDatabase().has_value());
    QStringList titles;
    for (const Course& course : CoursesDatabaseService::getCourses())
        titles << course.title;
    // These titles are read from the database, so the new content must have been stored and not
    // just shown.
    EXPECT_TRUE(titles.contains("Erste Grooves")) << titles.join(", ").toStdString();
}
