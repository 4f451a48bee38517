#pragma once

#include <QUrl>
#include <QWidget>

class CoverArtSource;

// A rounded network picture of an album-art or course address, stretched to fill the view; light grey
// (0xFFEBEBEB) while the token header map is not set, while loading and on error.
class CoverArtImage : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor defaultLoadingColour { 0xFFEBEBEB };

    CoverArtImage(const QUrl& address, qreal cornerRadius, QWidget* parent = nullptr);

    void setAddress(const QUrl& address);
    // The grey shown without a picture (the course cards use a dark one).
    void setLoadingColour(const QColor& colour);
    bool showsPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CoverArtSource* source;
    qreal radius;
    QColor loadingColour = defaultLoadingColour;
};
