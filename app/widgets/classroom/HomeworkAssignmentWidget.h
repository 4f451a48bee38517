#pragma once

#include <QUrl>
#include <QWidget>

class CoverArtImage;

// One assigned or assignable chapter part: the album art, the song title on one line (cut with an ellipsis)
// with a blue square when marked, and the subtitle below, shrunk to fit the width.
class HomeworkAssignmentWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int artSize = 42;
    static constexpr int markSize = 12;

    HomeworkAssignmentWidget(const QUrl& coverArt, QString title, QString subtitle, bool marked, QWidget* parent = nullptr);

    void setMarked(bool marked);
    const QString& title() const { return titleText; }
    const QString& subtitle() const { return subtitleText; }
    bool isMarked() const { return mark; }
    // The subtitle's point size after shrinking to the width.
    qreal subtitleSize() const;

    QSize sizeHint() const override { return { 240, artSize }; }
    QSize minimumSizeHint() const override { return { artSize + 40, artSize }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textArea() const;

    CoverArtImage* art;
    QString titleText;
    QString subtitleText;
    bool mark;
};
