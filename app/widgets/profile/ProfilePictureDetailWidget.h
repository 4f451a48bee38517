#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class CoverArtSource;

// A profile picture enlarged over the whole window: the picture at its own size (never larger than the
// window) in the middle of a black page. A click anywhere, or the end of a drag, closes it.
class ProfilePictureDetailWidget : public QWidget
{
    Q_OBJECT
public:
    ProfilePictureDetailWidget(const QString& imageUrl, const QString& heroTag, QWidget* parent = nullptr);

    const QString& heroTag() const { return tag; }
    bool showsPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void close();

    CoverArtSource* source;
    QString tag;
    bool closing = false;
};
