#pragma once

#include "models/database/Chapter.h"

#include <QWidget>

class QLabel;

// The song's title and artist, a divider, and its tempo and time signatures, aligned centred or left.
class HighwayLeftInfoColumn : public QWidget
{
    Q_OBJECT
public:
    HighwayLeftInfoColumn(const Chapter& chapter, Qt::Alignment alignment, QWidget* parent = nullptr);

    // The chapter's tempo as the information shows it: its tempo text, else its bpm.
    static QString tempoText(const Chapter& chapter);

    QLabel* title() const { return titleLabel; }
    QLabel* artist() const { return artistLabel; }
    QLabel* tempo() const { return tempoLabel; }
    QLabel* timeSignatures() const { return signaturesLabel; }

private:
    QLabel* titleLabel = nullptr;
    QLabel* artistLabel = nullptr;
    QLabel* tempoLabel = nullptr;
    QLabel* signaturesLabel = nullptr;
};
