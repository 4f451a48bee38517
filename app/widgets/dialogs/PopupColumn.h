#pragma once

#include "models/enums/utils/TambrixButtonSize.h"
#include "models/enums/utils/TambrixButtonStyle.h"
#include "utils/styles/Theme.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;
class TambrixButton;

// The content of a popup: one column of minimal height, top to bottom as added: a title, a picture, the
// centred body and the buttons stacked under each other. Texts are plain text.
class PopupColumn : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minButtonWidth = 216;

    struct Button
    {
        QString objectName {};
        QString label {};
        TambrixButtonStyle style = TambrixButtonStyle::primary;
        TambrixButtonSize size = TambrixButtonSize::small;
        bool stretch = false; // as wide as the column, else at least 216 points and centred
        std::function<void()> onPressed {};
    };

    explicit PopupColumn(QWidget* parent = nullptr);

    QLabel* addTitle(const QString& text, Theme::TextRole role = Theme::TextRole::titleLarge,
        const QColor& colour = QColor());
    // The asset drawn at the given size.
    QLabel* addPicture(const QString& assetPath, QSize size);
    void addPicture(QWidget* picture);
    QLabel* addBody(const QString& text, Theme::TextRole role = Theme::TextRole::bodyLarge);
    TambrixButton* addButton(const Button& button);
    void addWidget(QWidget* widget);
    // Removes everything added, for a popup that shows another view; showAdded() shows the new view at once.
    void clear();
    void showAdded();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // A label in one of the theme's text styles (its colour unless one is given).
    static QLabel* styledLabel(const QString& text, Theme::TextRole role, QWidget* parent, const QColor& colour = QColor());

private:
    QVBoxLayout* column = nullptr;
};
