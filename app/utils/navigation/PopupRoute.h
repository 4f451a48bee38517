#pragma once

#include "Route.h"

#include <QPointer>

// The fixed-size popup of TambrixNavigator::showPopup: a rounded box above a dim barrier that a click
// outside does not close; the page closes it itself.
class PopupRoute : public Route
{
    Q_OBJECT
public:
    static constexpr int maxWidth = 450;
    static constexpr int maxHeight = 700;
    static constexpr int windowMargin = 16;
    static constexpr int cornerRadius = 20;
    static constexpr int fadeMs = 150;

    explicit PopupRoute(QWidget* page);
    ~PopupRoute() override;

    Transition transition() const override { return Transition::fade; }
    int transitionMs() const override { return fadeMs; }
    QColor barrierColor() const override { return QColor(0, 0, 0, 0x8A); }
    QRect pageGeometry(const QRect& stage, const QWidget& page) const override;
    // The page the caller gave, inside the popup's box.
    QWidget* content() const { return contentWidget; }

protected:
    QWidget* buildPage(QWidget* stage) override;

private:
    QPointer<QWidget> contentWidget;
    bool installed = false;
};
