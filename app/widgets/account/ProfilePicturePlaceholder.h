#pragma once

#include <QUrl>
#include <QWidget>

#include <optional>

class CoverArtSource;

// Stands in for the profile pages' round photo until they provide it: the picture of the address clipped to
// a circle, or a grey disc while there is none. It is named "profilePicturePlaceholder".
class ProfilePicturePlaceholder : public QWidget
{
    Q_OBJECT
public:
    ProfilePicturePlaceholder(std::optional<QString> address, int radius, QWidget* parent = nullptr);

    QUrl address() const;
    bool showsPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CoverArtSource* source = nullptr;
};
