#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class PlayAlongModel;
class QLabel;

// The run's tempo sheet: four tempos from the song's own down to 70 %, the one the learner plays at marked.
// A tap plays the song at that tempo. It follows the run model while it is open.
class MetronomeSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::array<double, 4> factors { 1.0, 0.9, 0.8, 0.7 };

    explicit MetronomeSettingsWidget(PlayAlongModel& run, QWidget* parent = nullptr);

    // The tempo a row offers: the song's tempo at its start times the factor.
    static double rowTempo(double songBpm, double factor) { return songBpm * factor; }
    // A row is marked when the learner's tempo and the row's, each rounded to a whole bpm, agree.
    static bool marked(double userBpm, double songBpm, double factor);

    QString rowText(int row) const;
    bool rowMarked(int row) const;
    // What a tap on the row does.
    void choose(int row);
    const std::vector<QWidget*>& rowWidgets() const { return rows; }

private:
    void refresh();
    double songBpm() const;

    QPointer<PlayAlongModel> run;
    std::vector<QWidget*> rows;
    std::vector<QLabel*> texts;
    std::vector<QLabel*> marks;
};
