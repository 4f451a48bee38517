// The collapsed side panel, the cover and the song information.
#include "PanelFixture.h"

#include "models/provider/PlayAlongTarget.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/playalong/HighwayFrameHooks.h"
#include "widgets/playalong/HighwayLeftCoverArt.h"
#include "widgets/playalong/HighwayLeftInfoColumn.h"
#include "widgets/playalong/HighwaySidebarWidget.h"
#include "widgets/courses/CoverArtImage.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

namespace {

// Satisfies the run interface with empty bodies, so the sidebar can be built without a real run.
// It writes nothing to the log, which lets the tests below compare the whole log with exactly one
// expected entry.
class IdleRun : public PlayAlongTarget
{
public:
    void startSendingMidi() override {}
    void addMidiData(const Midi&) override {}
    void sentAllMidi() override {}
    void startSendingTimeSignatures() override {}
    void addTimeSignature(double, int, int) override {}
    void startSendingTempos() override {}
    void addTempo(double, double) override {}
    void temposSent() override {}
};

using HighwaySidebarTest = PanelFixture;

TEST_F(HighwaySidebarTest, ShowsPlayWhilePausedAndTheBigPauseButtonOtherwise)
{
    FakePlayback playback(log);
    FakeDuration duration(log);
    IdleRun run;
    // Set before the sidebar is built, so the first state it shows is the paused one.
    playback.paused = true;
    // The big pause button belongs to the run page; here a stand-in of the test's own.
    HighwayFrameHooks::shared().pauseButton = [](bool big) -> QWidget* {
        auto* button = new QLabel(QStringLiteral("pause"));
        // The name records which size was asked for, so finding bigPauseButton later proves that
        // the sidebar passed true.
        button->setObjectName(big ? QStringLiteral("bigPauseButton") : QStringLiteral("smallPauseButton"));
        return button;
    };
    auto* sidebar = new HighwaySidebarWidget(song(), { &run, &playback, &duration });
    root->push(new PageRoute(sidebar));
    window.show();

    EXPECT_EQ(sidebar->width(), 375);
    EXPECT_EQ(sidebar->cover()->size(), QSize(94, 94));
    EXPECT_EQ(sidebar->transportTag(), QStringLiteral("play"));
    EXPECT_EQ(sidebar->transportButton()->objectName(), QStringLiteral("sidebarPlayButton"));
    // The picture is only kept for viewing: nothing compares it, and a failed save does not fail
    // the test.
    QDir().mkpath(QStringLiteral("artefacts"));
    window.grab().toImage().save(QStringLiteral("artefacts/highway-sidebar.png"));

    qobject_cast<QAbstractButton*>(sidebar->transportButton())->click();
    EXPECT_EQ(log, QStringList { QStringLiteral("playPressed 12.5") });
    EXPECT_EQ(sidebar->transportTag(), QStringLiteral("pause"));
    EXPECT_EQ(sidebar->transportButton()->objectName(), QStringLiteral("bigPauseButton"));
    EXPECT_EQ(sidebar->transportButton()->property("heroTag").toString(), QStringLiteral("pause"));

    log.clear();
    qobject_cast<QAbstractButton*>(sidebar->expandButton())->click();
    EXPECT_EQ(log, QStringList { QStringLiteral("toggleSidebar") });
    HighwayFrameHooks::reset();
}

TEST_F(HighwaySidebarTest, TheCoverKeepsItsSizeBetween120And216)
{
    struct Row
    {
        double requested;
        double side;
    };
    // The request is clamped: 20 rises to 120, 120 and 180 pass unchanged, 400 drops to 216.
    for (const Row& row : { Row { 20, 120 }, Row { 120, 120 }, Row { 180, 180 }, Row { 400, 216 } })
    {
        HighwayLeftCoverArt cover(row.requested, song());
        EXPECT_EQ(cover.side(), row.side) << row.requested;
        EXPECT_EQ(cover.image()->size(), QSize(qRound(row.side), qRound(row.side)));
    }
    HighwayLeftCoverArt cover(150, song());
    EXPECT_EQ(cover.heroTag().toString(), QStringLiteral("test"));
}

TEST_F(HighwaySidebarTest, TheInformationNamesSongArtistTempoAndMetre)
{
    HighwayLeftInfoColumn info(song(), Qt::AlignLeft);
    EXPECT_EQ(info.title()->text(), QStringLiteral("Night Drive"));
    EXPECT_EQ(info.artist()->text(), QStringLiteral("The Parallels"));
    EXPECT_EQ(info.tempo()->text(), QStringLiteral("Tempo: 96 BPM"));
    EXPECT_EQ(info.timeSignatures()->text(), QStringLiteral("Time Signatures: 4/4"));
    // A QLabel left on its default format guesses, and would render a title containing tags as
    // rich text.
    EXPECT_EQ(info.title()->textFormat(), Qt::PlainText); // the server's texts
    // Masked rather than compared, since the alignment may also carry a vertical flag.
    EXPECT_TRUE(info.title()->alignment() & Qt::AlignLeft);

    // With no tempo text, the number alone is used: 120 gives "120", without the label's prefix or
    // unit.
    Chapter withoutText = song();
    withoutText.bpms.reset();
    withoutText.bpm = 120;
    EXPECT_EQ(HighwayLeftInfoColumn::tempoText(withoutText), QStringLiteral("120"));
}

} // namespace
