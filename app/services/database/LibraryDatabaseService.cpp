#include "LibraryDatabaseService.h"

#include "DatabaseHandler.h"
#include "DatabaseRow.h"
#include "DrumKitDatabaseService.h"
#include "SampleResourceName.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

constexpr int standardLibrary = 1;
constexpr int jazzLibrary = 2;

int kitLibrary(SQLite::Database& database, int kitId)
{
    SQLite::Statement query(database, "SELECT library_id FROM drum_kits WHERE id = ?");
    query.bind(1, kitId);
    return query.executeStep() && !query.getColumn(0).isNull() ? query.getColumn(0).getInt() : standardLibrary;
}

} // namespace

QString LibraryDatabaseService::getSelectedLibrarySounds(const SettingsStore& settings)
{
    SQLite::Database& database = DatabaseHandler::database();
    const int kitLibraryId = kitLibrary(database, DrumKitDatabaseService::selectedDrumKitId(settings));
    // Only Standard and Jazz carry samples; every other kit plays Standard's.
    const int sampleLibraryId = kitLibraryId == jazzLibrary ? jazzLibrary : standardLibrary;

    // The kit's own sounds through the sample library's parts, plus the open and semi-open hi-hat of the
    // sample library, so that the hi-hat gestures sound on every kit.
    SQLite::Statement query(database, R"(
        SELECT samples.id, samples.velocity_min, samples.velocity_max, samples.sound_file, kit_part.library_id,
               sounds.midi_note
        FROM parts AS kit_part
        JOIN sounds ON sounds.id = kit_part.sound_id
        JOIN parts AS sample_part ON sample_part.sound_id = sounds.id AND sample_part.library_id = ?
        JOIN samples ON samples.part_id = sample_part.id
        WHERE kit_part.library_id = ?
        UNION
        SELECT samples.id, samples.velocity_min, samples.velocity_max, samples.sound_file, sample_part.library_id,
               sounds.midi_note
        FROM parts AS sample_part
        JOIN sounds ON sounds.id = sample_part.sound_id
        JOIN samples ON samples.part_id = sample_part.id
        WHERE sample_part.library_id = ? AND sounds.midi_note IN (146, 46))");
    query.bind(1, sampleLibraryId);
    query.bind(2, kitLibraryId);
    query.bind(3, sampleLibraryId);

    nlohmann::ordered_json instruments = nlohmann::ordered_json::array();
    for (auto row : DatabaseRow::readRows(query))
    {
        if (!row["sound_file"].is_string())
            continue;
        const QString resource = SampleResourceName::fromSamplePath(QString::fromStdString(row["sound_file"]));
        // The engine loads its metronome clicks itself; the picture rows are no sounds.
        if (resource.contains("metronome") || resource.contains("_png"))
            continue;
        row["sound_file"] = resource.toStdString();
        instruments.push_back(row);
    }
    return QString::fromStdString(instruments.dump());
}
