#pragma once

#include "models/classes/DrumKitItem.h"
#include "models/run/Note.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <optional>

class QVariantAnimation;

// One item of the on-screen kit: its picture, its hit mask, and how it reacts to hits (a short darkening and
// enlargement) and to a stick hovering over its pad.
class DrumKitItemWidgetState : public QObject
{
    Q_OBJECT

public:
    // The full range of the hit animation takes 25 ms up and 100 ms back.
    static constexpr int forwardMs = 25;
    static constexpr int reverseMs = 100;
    static constexpr qreal enlargement = 0.05;

    DrumKitItemWidgetState(DrumKitItem item, int padId, QObject* parent = nullptr);

    const DrumKitItem& item() const { return kitItem; }
    int padId() const { return pad; }

    // The rim shot, open and semi-open hi-hat, ride bell and hi-hat pedal are further sounds of a pad whose
    // main item is shown (or, for the pedal, not drawn at all).
    static bool isHidden(const DrumKitItem& item);
    // Stands and holders are drawn but cannot be hit.
    static bool canBeHit(const DrumKitItem& item) { return item.midiNote != 0 && !isHidden(item); }

    // The hit sounds this item: its note, or the closed hi-hat for the pedal and the open hi-hat.
    static bool noteMatches(int hitNote, int itemNote);
    // Whether a matching hit goes on to animate a kick of a kit without an electronic kit: a sensor's hit on
    // the kick it last hovered over, or an on-screen tap carrying this kick's pad id.
    static bool kickTakesHit(int padId, const Note& hit, const QMap<QString, int>& hoverMemory);
    static bool isKick(int padId) { return padId == 1 || padId == 2; }

    // How far the overlay darkens the item.
    static qreal darkening(int padId, int itemNote, bool highlighted, const std::optional<Note>& latest,
        bool electronicKit, const QMap<QString, int>& hoverMemory, const QList<int>& committedHovers);
    static qreal hitStrength(const Note& hit) { return hit.velocity.value_or(90) / 128.0; }

    // The pictures: the one drawn (1× or the 3.0x variant) and the 1× pixels that the hit test reads.
    void setPicture(const QPixmap& picture) { shown = picture; }
    const QPixmap& picture() const { return shown; }
    void setHitMask(std::optional<QImage> mask);
    const std::optional<QImage>& hitMask() const { return mask; }
    // The item's silhouette in black, for the darkening overlay; made once per decoded mask.
    const QImage& silhouette() const { return shadow; }

    // The latest hit of the notes model: runs the matching and, on a match, the animation.
    void notesChanged(const std::optional<Note>& latest, bool electronicKit);
    // Copies the committed hovers over the kicks into the memory (entries are never removed).
    void rememberHovers(const QMap<QString, int>& committedHovers);

    bool isHighlighted() const { return highlighted; }
    qreal animationValue() const { return value; }
    qreal scale() const { return 1.0 + enlargement * value; }
    const QMap<QString, int>& hoverMemory() const { return memory; }

signals:
    void changed();

private:
    void playAnimation(qreal target);

    DrumKitItem kitItem;
    int pad;
    QPixmap shown;
    std::optional<QImage> mask;
    QImage shadow;
    bool highlighted = false;
    qreal value = 0;
    QMap<QString, int> memory;
    QVariantAnimation* animation;
};
