/*
 * Follows the cover as the run page's side panel collapses and widens again. Toggling the sidebar
 * on the playback model makes the panel's own navigator push or pop a page, and HeroController
 * then runs one HeroTransition between the two covers. A flight exists only after events have been
 * processed, so each toggle is followed by that before the flights are read.
 */
#include "RunPageFixture.h"

#include "utils/navigation/HeroController.h"
#include "utils/navigation/HeroTransition.h"
#include "utils/navigation/PageRoute.h"

// The run page's side panel: its cover flies between the full and the collapsed panel.
class RunPanelFlightTest : public RunPageFixture
{
};

TEST_F(RunPanelFlightTest, TheCoverFliesIntoTheCollapsedPanelAndBack)
{
    open(PlayAlongMode::performance);
    PlaybackModel& transport = screen->playbackModel();
    Navigator& column = *screen->leftColumn();
    // Kept for the end of the test, where the return flight must head for this same widget.
    QWidget* fullCover = column.current()->page()->findChild<QWidget*>("highwayCoverArt");
    ASSERT_NE(fullCover, nullptr);

    transport.toggleSidebar();
    QCoreApplication::processEvents();
    EXPECT_EQ(column.depth(), 2);
    std::vector<HeroTransition*> flights = HeroController::flightsOf(column);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->destination().tag, "test");
    EXPECT_EQ(flights[0]->destination().owner->objectName(), "sidebarCover");
    const QRectF start = flights[0]->currentRect();
    EXPECT_EQ(start.size(), QSizeF(fullCover->size())) << "it leaves from the full panel's cover";
    step(PageRoute::slideMs / 2);
    EXPECT_LT(flights[0]->currentRect().width(), start.width()) << "shrinking towards the 94-point cover";
    screenshot("run-page-cover-flight.png");
    // Together with the half above this makes one and a half slides, so the flight must have
    // landed.
    step(PageRoute::slideMs);
    EXPECT_TRUE(HeroController::flightsOf(column).empty());

    step(460);
    transport.toggleSidebar();
    QCoreApplication::processEvents();
    flights = HeroController::flightsOf(column);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->destination().owner, fullCover) << "and back when the panel widens";
    step(PageRoute::slideMs + 50);
    EXPECT_TRUE(HeroController::flightsOf(column).empty());
}
