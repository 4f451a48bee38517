#pragma once

#include "models/run/Midi.h"

#include <QScrollArea>

#include <functional>
#include <optional>
#include <vector>

class BigScrubberItem;
class BigScrubberTransition;
struct NoteHighwaySummary;

// The section strip: one tile per section and the transition markers over the joints, scrolled sideways
// (the mouse can drag it). On a run a tap sets or clears the loop, on the summary it picks the section to
// practise, and the tiles show whether each section was passed.
class BigScrubberWidget : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int stripHeight = 48;
    static constexpr int runSpacer = 24;

    struct Inputs
    {
        std::function<void(const Midi&)> onTap {};
        bool jazzSectionNames = false;
        std::vector<Midi> sections {};
        std::optional<Midi> selected {};
        std::vector<Midi> transitions {};
        qreal initialScrollOffset = 0;
        const NoteHighwaySummary* summary = nullptr; // not owned; the summary's strip only
    };

    explicit BigScrubberWidget(Inputs inputs, QWidget* parent = nullptr);

    // A rebuild: new sections make new tiles, a new selection restyles them in place; the scroll position
    // stays where it is.
    void setInputs(Inputs inputs);

    const std::vector<BigScrubberItem*>& items() const { return tiles; }
    const std::vector<BigScrubberTransition*>& transitionMarkers() const { return markers; }
    int contentWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void restyle();
    bool sameMarkers(const Inputs& other) const;
    void applyInitialOffset();

    Inputs in;
    QWidget* content;
    std::vector<BigScrubberItem*> tiles;
    std::vector<BigScrubberTransition*> markers;
    bool offsetApplied = false;
};
