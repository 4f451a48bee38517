// The account server's demo songs ask only for notes a learner is judged on: a drum note the lane table
// does not know is drawn on lane 0, never judged, and may have no sample in the kit, so it stays silent.
#include "DemoSongWriter.h"
#include "models/run/DrumLanes.h"

#include <gtest/gtest.h>

TEST(DemoSongNotes, EveryDrumNoteOfEveryLevelHasALaneAndIsJudged)
{
    for (int level = 0; level < 3; ++level)
        for (const demo_songs::SongNote& note : demo_songs::DemoSongWriter::drumPart(level)) {
            if (note.note <= 29)
                continue;  // section markers
            EXPECT_GT(DrumLanes::lane(note.note), 0) << "level " << level << " note " << note.note << " at beat " << note.beat;
            EXPECT_TRUE(DrumLanes::isJudged(note.note)) << "level " << level << " note " << note.note;
        }
}
