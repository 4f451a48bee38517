#pragma once

#include "HeroDialogRoute.h"

#include <QPixmap>

class Navigator;

// A sheet that rises from the bottom over a darkened page, holding a navigator of its own: every page pushed
// from inside the sheet stays in the sheet. Its first page is a HeroDialogRoute from the builder.
class FormSheetRoute : public Route
{
    Q_OBJECT
public:
    static constexpr int riseMs = 350;
    static constexpr int topGap = 32;
    static constexpr int cornerRadius = 12;

    explicit FormSheetRoute(HeroDialogRoute::Builder builder) : builder(std::move(builder)) {}

    Transition transition() const override { return Transition::slideUp; }
    int transitionMs() const override { return riseMs; }
    QEasingCurve curve() const override { return QEasingCurve::OutCubic; }
    QColor barrierColor() const override { return QColor(0, 0, 0, 0x99); }
    QRect pageGeometry(const QRect& stage, const QWidget& page) const override;

    // The sheet's own navigator.
    Navigator* sheetNavigator() const { return inner; }

protected:
    QWidget* buildPage(QWidget* stage) override;
    // The page behind recedes: a little smaller, top corners of radius 12, in front of black.
    void paintStage(QPainter& painter, const QRect& stage) const override;

private:
    HeroDialogRoute::Builder builder;
    QPixmap behind; // what the navigator showed when the sheet opened
    Navigator* inner = nullptr;
};
