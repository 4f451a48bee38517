#pragma once

#include <QUrl>
#include <QWidget>

class CoverArtImage;

// The challenging level's drum head as a 100 × 100 tile with a soft shadow: the album art once earned,
// otherwise a grey tile with the music note.
class ChapterDrumHeadWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int tileSize = 100;
    static constexpr int shadowMargin = 40; // room for the shadow's blur below and around the tile

    ChapterDrumHeadWidget(const QString& imageUrl, bool earned, QWidget* parent = nullptr);

    void setInputs(const QString& imageUrl, bool earned);
    bool earned() const { return isEarned; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF tileRect() const;

    CoverArtImage* art;
    bool isEarned = false;
};
