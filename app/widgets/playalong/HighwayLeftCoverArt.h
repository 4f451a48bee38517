#pragma once

#include "models/database/Chapter.h"

#include <QVariant>
#include <QWidget>

class CoverArtImage;

// The chapter's album art on the run's side panel: a rounded square of the requested size, kept between
// 120 and 216, with a drop shadow. It is the element that flies between the full and the collapsed panel.
class HighwayLeftCoverArt : public QWidget
{
    Q_OBJECT
public:
    static constexpr double minimumSide = 120;
    static constexpr double maximumSide = 216;
    static constexpr double cornerRadius = 12;

    HighwayLeftCoverArt(double requestedSize, const Chapter& chapter, QWidget* parent = nullptr);

    static double sideFor(double requestedSize);
    void setRequestedSize(double requestedSize);
    double side() const { return currentSide; }
    const QVariant& heroTag() const { return tag; }
    CoverArtImage* image() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double currentSide = minimumSide;
    QVariant tag { QStringLiteral("test") };
    CoverArtImage* picture = nullptr;
};
