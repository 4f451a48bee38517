#pragma once

#include "models/enums/utils/TambrixButtonSize.h"
#include "models/enums/utils/TambrixButtonStyle.h"
#include "utils/painters/BoxShadow.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QList>

#include <functional>
#include <vector>

class TambrixProgressIndicator;

// The application's button in one of its fixed styles and sizes. Clicks run the action only while the button
// is enabled and not loading.
class TambrixButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Options
    {
        TambrixButtonStyle style = TambrixButtonStyle::primary;
        TambrixButtonSize size = TambrixButtonSize::regular;
        QString title {};
        QList<QWidget*> bottomRow {}; // shown under the title, which is then one point smaller
        QWidget* child = nullptr;     // replaces the title and the row
        std::function<void()> onPressed {};
        bool isLoading = false;
        bool isEnabled = true;
        bool hideShadow = false;
    };

    // The look of a style's row, before the rules tied to members by name.
    struct StyleRow
    {
        QColor background;
        QColor label;
        qreal labelSize;
        int labelWeight;
        enum class Shadows { none, soft, raised, white, light } shadows;
    };
    struct SizeRow
    {
        int height;
        int horizontalPadding;
        int verticalPadding;
        int verticalPaddingDisabled;
    };

    // Room around the button's body for its shadows; the body is the widget less this margin on every side.
    static constexpr int shadowMargin = 6;

    explicit TambrixButton(Options options, QWidget* parent = nullptr);

    void setLoading(bool loading);
    void setButtonEnabled(bool enabled);
    void setTitle(const QString& title);
    void setButtonStyle(TambrixButtonStyle style);
    void setOnPressed(std::function<void()> action) { options.onPressed = std::move(action); }

    bool isLoading() const { return options.isLoading; }
    bool isButtonEnabled() const { return options.isEnabled; }
    TambrixButtonStyle buttonStyle() const { return options.style; }
    TambrixButtonSize buttonSize() const { return options.size; }

    // The resolved looks, as painted.
    QColor backgroundColor() const;
    QColor labelColor() const;
    QFont labelFont() const;
    int sizeHeight() const; // the size's height, also the body's minimum
    qreal cornerRadius() const;
    QColor borderColor() const; // transparent for none
    QMargins padding() const;
    std::vector<BoxShadow> shadows() const;
    qreal indicatorSize() const;
    bool looksPressedIn() const { return options.style == TambrixButtonStyle::selected; }
    // The button paints its title itself (no child view and no row under it).
    bool drawsTitle() const { return content == nullptr; }
    // The body inside the shadow margin.
    QRect bodyRect() const;
    TambrixProgressIndicator* indicator() const { return spinner; }

    // Content views for the child option: an asset picture at a size, and a title in a style's label look
    // followed by a picture.
    static QWidget* picture(const QString& asset, QSize size);
    static QWidget* titleWithPicture(TambrixButtonStyle style, const QString& title, const QString& asset, QSize size);

    static const StyleRow& styleRow(int position);
    static const SizeRow& sizeRow(int position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void paintBody(QPainter& painter, const QRectF& body) const;
    void paintShadows(QPainter& painter, const QRectF& body, qreal radius) const;

    Options options;
    TambrixProgressIndicator* spinner = nullptr;
    QWidget* content = nullptr; // the child, or the title with its row
    mutable QString shadowKey;
    mutable QImage shadowPicture;
};
