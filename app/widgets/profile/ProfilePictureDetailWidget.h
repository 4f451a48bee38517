#pragma once

#include <QPoint>
#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class CoverArtSource;

// A profile picture enlarged over the whole window: the picture at its own size (never larger than the
// window) in the middle of a black page, a shared element under the small picture's tag, so it grows out of
// the picture that was tapped and shrinks back into it. A click anywhere, or the end of a drag, closes it.
class ProfilePictureDetailWidget : public QWidget
{
    Q_OBJECT
public:
    // `shown`: the picture the small view already holds, shown (and flown) until the download is there.
    ProfilePictureDetailWidget(const QString& imageUrl, const QString& heroTag, std::optional<QImage> shown = std::nullopt,
                               QWidget* parent = nullptr);

    const QString& heroTag() const { return tag; }
    bool showsPicture() const;
    // The enlarged picture, the shared element.
    QWidget* pictureView() const { return view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class PictureView;
    void close();
    void place();
    const std::optional<QImage>& image() const;

    CoverArtSource* source;
    std::optional<QImage> initial;
    QWidget* view; // the picture view
    QString tag;
    bool closing = false;
};
