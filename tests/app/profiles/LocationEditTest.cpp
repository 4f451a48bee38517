// The location editor offscreen with a manual scheduler: its start from the stored location, the pick
// lists' matching, every save trigger, the request it sends, and one update in flight at a time.
#include "LayoutCheck.h"
#include "ProfileTestPrinters.h"
#include "ProfileWindow.h"

#include "models/classes/LocationHelper.h"
#include "models/provider/UserModel.h"
#include "screens/profile/LocationEditScreen.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Scheduler.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixTextField.h"
#include "widgets/location/DialogListWidget.h"
#include "widgets/location/LocationEditWidget.h"
#include "widgets/location/LocationPickerRow.h"
#include "RecordingSink.h"

#include <QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// The position in the country table is also the position in the picker, so the result can be used
// directly as a pick. An unknown code gives -1.
int countryPosition(const QString& code)
{
    const auto& countries = LocationHelper::countries();
    for (std::size_t i = 0; i < countries.size(); ++i)
        if (countries[i].code == code)
            return int(i);
    return -1;
}

} // namespace

class LocationEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any editor opens, so that the editor's timed saves run on the manual clock
        // and move only when a test advances it.
        Scheduler::setShared(&scheduler);
        auto sink = std::make_unique<RecordingSink>();
        // Taken before the move, after which the local pointer is empty.
        events = sink.get();
        AnalyticsSink::install(std::move(sink));
        stored.id = 1;
        stored.verified = 1;
        stored.countryCode = QStringLiteral("US");
        stored.regionCode = QStringLiteral("TX");
        stored.city = QStringLiteral("Austin");
        user.setUser(stored);
        // Must fire once per start. With an interval of 0, a repeating timer would go on to
        // release the next held request as well, and the one-at-a-time test could not step through
        // them.
        answer.setSingleShot(true);
    }
    void TearDown() override
    {
        // The scheduler is a member of this fixture, so the shared pointer would dangle after the
        // test if it were left set.
        Scheduler::setShared(nullptr);
        AnalyticsSink::install(nullptr);
    }

    LocationEditWidget::Services services()
    {
        LocationEditWidget::Services given;
        given.user = &user;
        // Stands in for the service. It records the request at once, may hold its answer, then
        // either fails or writes the location into the user model. A failed request leaves the
        // stored location as it was, which is what the editor's retry depends on.
        given.updateUser = [this](UpdateUserRequest request) -> QCoro::Task<> {
            sent.push_back(request);
            ++inFlight;
            // The highest number of requests ever open together; it stays at 1 if the editor sends
            // them one after another.
            maxInFlight = std::max(maxInFlight, inFlight);
            if (holdAnswers)
                co_await qCoro(&answer, &QTimer::timeout);
            --inFlight;
            // Read after the wait, so a test can still decide the outcome of a request that is
            // already on its way. The count is lowered before the throw, so a failed request no
            // longer counts as open.
            if (offline)
                throw std::runtime_error("network-issue");
            // Starts from the current user and replaces the three location fields, so the rest of
            // the account is kept.
            User updated = *user.user();
            updated.countryCode = request.countryCode;
            updated.regionCode = request.regionCode;
            updated.city = request.city;
            user.setUser(updated);
        };
        // Replaces the dialog. With a pick set it reports that position and closes; without one it
        // closes as if nothing had been chosen. Either way the items stay available for the
        // checks.
        given.showPicker = [this](QWidget*, QStringList items, std::function<void(int)> onSelected) -> QCoro::Task<> {
            pickerItems = items;
            if (pick)
                onSelected(*pick);
            co_return;
        };
        return given;
    }
    // The editor reads the user model as it opens, so a test that needs another starting location
    // has to set it before this call.
    LocationEditWidget* open(ProfileWindow& window)
    {
        screen = window.add(new LocationEditScreen(services()));
        window.finish();
        return screen->editor();
    }
    // Sends real key events, which reach the editor as typing does; the tests that call setText
    // skip that path.
    void type(LocationEditWidget* editor, const QString& text)
    {
        QTest::keyClicks(editor->cityField()->lineEdit(), text);
        QApplication::processEvents();
    }
    // Lets the held request answer and the editor act on it. Waiting a fixed few milliseconds was not
    // enough on a loaded machine, where one pass of the event loop can take longer than that.
    void releaseAnswer()
    {
        bool answered = false;
        const QMetaObject::Connection seen = QObject::connect(&answer, &QTimer::timeout, [&answered] { answered = true; });
        answer.start(0);
        // An upper limit, so a timer that never fires ends in a failed check instead of a test
        // that hangs.
        const QDeadlineTimer limit(10000);
        while (!answered && !limit.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        // The connection refers to a local variable and must not outlive this call.
        QObject::disconnect(seen);
        // After the answer the editor may start a save that was waiting. These passes let it go
        // out, so a test can count it as soon as this returns.
        for (int pass = 0; pass < 3; ++pass)
        {
            QApplication::processEvents();
            QApplication::sendPostedEvents();
        }
    }

    ManualScheduler scheduler;
    RecordingSink* events = nullptr;
    User stored;
    // Built from the still empty record above it, so it has to be declared after it; SetUp puts
    // the real location in.
    UserModel user { stored };
    LocationEditScreen* screen = nullptr;
    std::vector<UpdateUserRequest> sent;
    QStringList pickerItems;
    // The position the fake picker chooses; empty means it is closed without a choice.
    std::optional<int> pick;
    QTimer answer;
    bool holdAnswers = false;
    bool offline = false;
    int inFlight = 0;
    int maxInFlight = 0;
};

TEST_F(LocationEditTest, startsFromTheStoredLocationAndLogsItsOpening)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Location");
    EXPECT_EQ(events->names, std::vector<QString> { QStringLiteral("ob_search_e_kit_tapped") });
    EXPECT_EQ(editor->countryRow()->shownText(), "United States");
    EXPECT_TRUE(editor->countryRow()->showsValue());
    EXPECT_TRUE(editor->regionRow()->isVisible());
    EXPECT_EQ(editor->regionRow()->shownText(), "Texas (TX)");
    EXPECT_EQ(editor->cityField()->text(), "Austin");
    // Longer than both the check each second and the two-second one-shot, so either would have
    // shown up by now.
    scheduler.advance(3s);
    EXPECT_TRUE(sent.empty()) << "nothing changed, nothing sent";
}

TEST_F(LocationEditTest, atTheNarrowestWindowEveryRowFitsWithoutAHorizontalScrollBar)
{
    ProfileWindow window;
    // Without margins the editor gets the full 375 pixels, which the positions below are worked
    // out from.
    window.layout->setContentsMargins(0, 0, 0, 0);
    LocationEditWidget* editor = open(window);
    user.setUser(stored);
    window.window.grab().save("artefacts/location-editor-375.png");

    auto* scroll = screen->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const int viewport = scroll->viewport()->width();
    EXPECT_EQ(viewport, 375);
    for (QWidget* row : { static_cast<QWidget*>(editor->countryRow()), static_cast<QWidget*>(editor->regionRow()),
                          editor->findChild<QWidget*>("cityRow") })
    {
        // Row positions are relative to their parents, so they are mapped to the viewport before
        // they are compared.
        const QRect box(row->mapTo(scroll->viewport(), QPoint(0, 0)), row->size());
        EXPECT_EQ(box.left(), 16) << row->objectName().toStdString();
        // A QRect's right edge is its last pixel inside, hence the extra 1: in a viewport of 375
        // the row ends at 358 and is 343 wide.
        EXPECT_EQ(box.right(), viewport - 16 - 1) << row->objectName().toStdString();
    }

    // The city field fills its plain grey row from the start, with no box of its own drawn on it.
    QWidget* cityRow = editor->findChild<QWidget*>("cityRow");
    TambrixTextField* field = editor->cityField();
    EXPECT_EQ(field->geometry().left(), 16);
    EXPECT_EQ(field->geometry().right(), cityRow->width() - 16 - 1);
    const QImage shot = cityRow->grab().toImage();
    // Eight pixels in is left of the field, which begins at 16, so this is the row's own colour. A
    // box or another background drawn by the field would differ from it.
    const QColor rowColour = shot.pixelColor(8, cityRow->height() / 2);
    for (const int x : { 12, cityRow->width() / 2, cityRow->width() - 24 })
        for (const int y : { 14, cityRow->height() / 2, cityRow->height() - 14 })
        {
            // The letters of "Austin" have another colour, so points that fall on the text, with 4
            // pixels to spare, are left out.
            const QRect text(field->geometry().topLeft(), QSize(field->fontMetrics().horizontalAdvance("Austin") + 4, field->height()));
            if (!text.contains(x, y))
            {
                EXPECT_EQ(shot.pixelColor(x, y), rowColour) << x << "," << y;
            }
        }
}

TEST_F(LocationEditTest, aRegionOfAnotherCountryOpensWithTheHint)
{
    // The region code is still TX, which Canada does not have. The editor must drop it and not
    // show a region of the wrong country; the hint then uses Canada's wording.
    stored.countryCode = QStringLiteral("CA");
    user.setUser(stored);
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    EXPECT_FALSE(editor->region().has_value());
    EXPECT_EQ(editor->regionRow()->shownText(), "Select Your Province/Territory");
}

TEST_F(LocationEditTest, choosingCountriesShowsOrHidesTheRegionRowAndClearsTheRegion)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    // Germany has no regions in the table, so the row disappears and the old TX must go with it.
    pick = countryPosition("DE");
    editor->openCountryPicker();
    QApplication::processEvents();
    ASSERT_EQ(pickerItems.size(), 237);
    EXPECT_EQ(pickerItems[countryPosition("DE")], Country::flagOf("DE") + "  Germany");
    EXPECT_FALSE(editor->regionRow()->isVisible());
    EXPECT_FALSE(editor->region().has_value());
    ASSERT_EQ(sent.size(), 1u) << "a closed picker saves";
    EXPECT_EQ(sent[0].countryCode, std::optional<QString>("DE"));
    // The cleared region is sent as an empty text and not left out, so the request states that
    // there is none.
    EXPECT_EQ(sent[0].regionCode, std::optional<QString>(""));

    pick = countryPosition("CA");
    editor->openCountryPicker();
    QApplication::processEvents();
    EXPECT_TRUE(editor->regionRow()->isVisible());
    EXPECT_EQ(editor->regionRow()->shownText(), "Select Your Province/Territory");
    window.window.grab().save("artefacts/location-editor-canada.png");

    // The picker closes without a choice this time. Together with the saves for DE and CA this
    // makes three requests.
    pick = std::nullopt;
    editor->openRegionPicker();
    QApplication::processEvents();
    EXPECT_EQ(pickerItems.size(), 13);
    EXPECT_EQ(sent.size(), 3u) << "Close saves the unchanged location too";
}

TEST_F(LocationEditTest, brazilsRoraimaKeepsItsBlank)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    pick = countryPosition("BR");
    editor->openCountryPicker();
    QApplication::processEvents();
    // Roraima's position among the 27 Brazilian regions. Its code is three characters long with
    // the blank at the end, so trimming it anywhere between the table, the list and the request
    // would fail here.
    pick = 22;
    editor->openRegionPicker();
    QApplication::processEvents();
    EXPECT_EQ(pickerItems[22], "Roraima (RR )");
    EXPECT_EQ(sent.back().regionCode, std::optional<QString>("RR "));
}

TEST_F(LocationEditTest, clearingSavesBlanksAsEmptyTextsAndOnlyTheLocation)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    editor->clearRegion();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].countryCode, std::optional<QString>("US"));
    EXPECT_EQ(sent[0].regionCode, std::optional<QString>(""));
    editor->clearCountry();
    // The fake answers at once, so the second request is already there without a pass of the event
    // loop.
    EXPECT_EQ(sent[1].countryCode, std::optional<QString>(""));
    EXPECT_FALSE(editor->regionRow()->isVisible());
    EXPECT_EQ(editor->countryRow()->shownText(), "Select Your Country");
    const UpdateUserRequest& request = sent[1];
    // These are optional fields, so the test is whether they are present, not what they hold. Even
    // a false privateProfile would fail, since the request would then carry more than the
    // location.
    EXPECT_FALSE(request.newName || request.newUsername || request.privateProfile || request.dateOfBirth
        || request.newFollowerNotification || request.followRequestNotification || request.acceptedFollowRequestNotification);
}

TEST_F(LocationEditTest, theCitySavesOnFocusDoneTheCheckAndOnceTwoSecondsAfterTheFirstTyping)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    QLineEdit* field = editor->cityField()->lineEdit();
    // Focus alone saves, with no change to the text; the later counts all start from this one
    // request.
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u) << "gaining focus saves";

    // The two blanks start the one-shot but leave the trimmed city at "Austin". After one second
    // the check finds no difference and sends nothing; after two, the one-shot sends regardless,
    // which makes the second request.
    QTest::keyClicks(field, "  ");
    QApplication::processEvents();
    EXPECT_EQ(sent.size(), 1u);
    scheduler.advance(1s);
    EXPECT_EQ(sent.size(), 1u) << "trimmed, the city has not changed";
    scheduler.advance(1s);
    ASSERT_EQ(sent.size(), 2u) << "the one-shot two seconds after the first typing";
    EXPECT_EQ(sent[1].city, std::optional<QString>("Austin"));

    // Trimmed, this differs from the stored "Austin", so the next check sends it. The fake then
    // stores "Zürich", the two are equal again, and five more seconds add nothing.
    field->setText(QStringLiteral("  Zürich "));
    scheduler.advance(1s);
    ASSERT_EQ(sent.size(), 3u) << "the check sees the changed city";
    EXPECT_EQ(sent[2].city, std::optional<QString>("Zürich"));
    scheduler.advance(5s);
    EXPECT_EQ(sent.size(), 3u) << "stored now: the check stops saving and the one-shot is not set again";

    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    // A lower bound, as the field also loses focus here and the check should hold whether or not
    // that adds a save.
    EXPECT_GE(sent.size(), 4u) << "done saves";
    EXPECT_FALSE(field->hasFocus());

    // The blanks trim to an empty text, which differs from the stored "Zürich", so the check sends
    // it as a change.
    field->setText(QStringLiteral("   "));
    scheduler.advance(1s);
    EXPECT_EQ(sent.back().city, std::optional<QString>("")) << "blanks are sent as the empty text";
}

TEST_F(LocationEditTest, offlineTheChangedCityIsRetriedEachSecondOneRequestAtATime)
{
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    offline = true;
    holdAnswers = true;
    // The first check after a second sends this, and the answer is held. The next two seconds find
    // the city still different, but their saves merge into a single waiting one.
    editor->cityField()->lineEdit()->setText(QStringLiteral("Lima"));
    scheduler.advance(1s);
    ASSERT_EQ(sent.size(), 1u);
    scheduler.advance(1s);
    scheduler.advance(1s);
    EXPECT_EQ(sent.size(), 1u) << "saves wait for the request in flight";
    // The first request fails, and the waiting save leaves as the second one, which is held in
    // turn.
    releaseAnswer();
    ASSERT_EQ(sent.size(), 2u) << "the waiting save goes once, after it";
    // The second request fails as well, with nothing waiting behind it. The stored city is still
    // "Austin", so the next check sends a third.
    releaseAnswer();
    scheduler.advance(1s);
    EXPECT_EQ(sent.size(), 3u) << "still different from the stored city: retried";
    EXPECT_EQ(maxInFlight, 1);

    // The third request is already open. Its outcome is decided when it resumes, so it succeeds,
    // stores "Lima" and ends the retries.
    offline = false;
    releaseAnswer();
    EXPECT_EQ(user.user()->city, std::optional<QString>("Lima"));
    const std::size_t settled = sent.size();
    scheduler.advance(3s);
    EXPECT_EQ(sent.size(), settled);
}

TEST_F(LocationEditTest, nothingIsSentAfterTheEditorIsGone)
{
    auto window = std::make_unique<ProfileWindow>();
    LocationEditWidget* editor = open(*window);
    type(editor, "x");
    // Counted after the typing, since reaching the field may already have caused a save. What
    // matters is the timed save still pending at this point.
    const std::size_t before = sent.size();
    // Destroys the editor, so the pointer to it must not be used from here on. The scheduler lives
    // on and passes the time at which the save was due.
    window.reset();
    scheduler.advance(5s);
    EXPECT_EQ(sent.size(), before);
}

TEST(DialogListWidget, matchesTheAliasesAndOtherwiseContainsIgnoringCase)
{
    const QString states = Country::flagOf("US") + "  United States";
    const QString kingdom = Country::flagOf("GB") + "  United Kingdom";
    const QString cuba = Country::flagOf("CU") + "  Cuba";
    const QString germany = Country::flagOf("DE") + "  Germany";
    // "United States" contains neither "usa" nor "us", and "United Kingdom" contains no "uk", so
    // those rows can only match through the aliases. A single "u" is plain text search: it is in
    // United and Cuba, but not in Germany.
    const struct
    {
        const char* query;
        bool states, kingdom, cuba, germany;
    } cases[] = {
        { "usa", true, false, false, false },
        { "US", true, false, false, false },
        { "uk", false, true, false, false },
        { "u", true, true, true, false },
        { "", true, true, true, true },
        { "GERM", false, false, false, true },
    };
    for (const auto& c : cases)
    {
        // Names the query in a failure, as all rows share the same four checks.
        SCOPED_TRACE(c.query);
        EXPECT_EQ(DialogListWidget::matches(states, c.query), c.states);
        EXPECT_EQ(DialogListWidget::matches(kingdom, c.query), c.kingdom);
        EXPECT_EQ(DialogListWidget::matches(cuba, c.query), c.cuba);
        EXPECT_EQ(DialogListWidget::matches(germany, c.query), c.germany);
    }
}

TEST(DialogListWidget, aChoiceGivesThePositionInTheFullList)
{
    ProfileWindow window;
    std::optional<int> chosen;
    auto* list = window.add(new DialogListWidget({ "Alpha", "Beta", "Gamma" }, [&](int position) { chosen = position; },
                                                 &window.window));
    window.finish();
    // The blanks around the text are ignored and only Gamma is left. It is now the first row
    // shown, but the choice must be 2, its place in the full list; 0 would mean Alpha to the
    // caller.
    QTest::keyClicks(list->searchField(), " ga ");
    EXPECT_EQ(list->shownItems(), QStringList { "Gamma" });
    QTest::mouseClick(list->itemButton("Gamma"), Qt::LeftButton);
    EXPECT_EQ(chosen, 2);
}

// The editor in the tab column and its country list at both window sizes and in three languages: the city field
// is one with its grey card, and the list's long names wrap instead of widening it.
TEST_F(LocationEditTest, TheEditorAndItsCountryListFitInEveryLanguage)
{
    // Filled while the first layout is built and read by the second, so the two entries have to
    // stay in this order; otherwise the list would be checked without its countries.
    QStringList countries;
    tambrix::test::checkLayouts({
        { "location-editor",
            [this, &countries](QWidget* host) {
                screen = new LocationEditScreen(services(), host);
                countries = screen->editor()->countryItems();
                return screen;
            },
            {}, true },
        { "country-list",
            [&countries](QWidget* host) {
                auto* list = new DialogListWidget(countries, {}, host);
                list->setFixedWidth(DialogListWidget::panelWidth);
                return list;
            } },
    });
    // Drawn under the application's style, the city row holds no box of the field's own.
    ProfileWindow window;
    LocationEditWidget* editor = open(window);
    QWidget* cityRow = editor->findChild<QWidget*>("cityRow");
    const QImage shot = cityRow->grab().toImage();
    const QColor rowColour = shot.pixelColor(8, cityRow->height() / 2);
    const QRect field = editor->cityField()->geometry();
    // All three points lie inside the field but to the right of the short city name, near the
    // edges where a frame would show and in the middle for a background.
    for (const QPoint at : { QPoint(field.right() - 4, field.top() + 2), QPoint(field.right() - 4, field.center().y()),
                             QPoint(field.center().x() + 40, field.bottom() - 2) })
        EXPECT_EQ(shot.pixelColor(at), rowColour) << at.x() << "," << at.y();
}
