#pragma once

#include <QProxyStyle>

// The application's widget style over Fusion. Its one change is the scroll bar: a thin rounded thumb without
// arrow buttons or track, laid over the content (a transient bar) instead of taking room beside it.
class TambrixStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int barExtent = 8;
    static constexpr int thumbInset = 2;
    static constexpr int shortestThumb = 32;

    TambrixStyle();

    // Makes it the application's style; again does nothing.
    static void install();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};
