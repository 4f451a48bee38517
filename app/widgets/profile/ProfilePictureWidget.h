#pragma once

#include "utils/painters/ProfilePicturePainter.h"

#include <QString>
#include <QWidget>

#include <optional>

class CoverArtSource;
class QVariantAnimation;

// The round picture wherever a person is shown. Without a usable address (none, or not http/https) it shows
// the placeholder and does not react to taps; with one, the network picture fades in over 100 ms and, when
// the caller allows it, a tap enlarges it to the full-window view.
class ProfilePictureWidget : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        std::optional<QString> imageUrl {};
        qreal radius = 25;
        QString heroTag {};
        bool enlargeOnTap = false;
        std::optional<ProfilePictureOverlay> overlay {};
    };

    static constexpr int fadeMs = 100;

    explicit ProfilePictureWidget(Options options, QWidget* parent = nullptr);

    void setImageUrl(const std::optional<QString>& address);
    void setOverlay(std::optional<ProfilePictureOverlay> overlay);

    const Options& options() const { return settings; }
    // The address is one the image cache fetches: the picture form with its hero tag and tap.
    bool hasNetworkPicture() const;
    bool showsPicture() const;
    bool opensDetailOnTap() const { return settings.enlargeOnTap && hasNetworkPicture(); }
    // The tag of the hero form; empty in the placeholder form.
    QString activeHeroTag() const { return hasNetworkPicture() ? settings.heroTag : QString(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pictureChanged();
    void openDetail();

    Options settings;
    CoverArtSource* source;
    QVariantAnimation* fade;
    qreal opacity = 0;
};
