#pragma once

#include "models/enums/utils/TopBarStyle.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QAbstractButton;
class Navigator;

// The common page frame: an optional top bar (leading item, title, trailing item) above the page body.
class PageScaffold : public QWidget
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    struct Options
    {
        bool showTopBar = true;
        std::optional<QString> title {};
        QVariant heroTag {};
        bool automaticallyImplyLeading = true;
        std::optional<TopBarStyle> leadingStyle {};
        std::optional<QString> leadingText {};
        Action onLeadingPressed {};
        QWidget* trailing = nullptr; // takes the place of trailingStyle and trailingText
        std::optional<TopBarStyle> trailingStyle {};
        std::optional<QString> trailingText {};
        Action onTrailingPressed {};
        QColor backgroundColor = QColor(0xFFEFEFEF);
        bool resizeToAvoidBottomInset = true;
        QWidget* child = nullptr;
    };

    static constexpr int topBarHeight = 44;
    static constexpr qreal iconSize = 29.5;

    explicit PageScaffold(Options options, QWidget* parent = nullptr);

    // One top-bar item, or none: an icon button for a style, a text button for a text. Without an action the
    // item is drawn disabled in the faint grey.
    static QAbstractButton* topBarItem(QWidget* context, std::optional<TopBarStyle> style,
                                       std::optional<QString> text, Action action);

    // A new title, such as after a change of language.
    void setTitle(const QString& text);
    // New texts of the bar's text items (after a change of language); the title stays centred.
    void setLeadingText(const QString& text);
    void setTrailingText(const QString& text);

    QWidget* topBar() const { return bar; }
    QWidget* body() const { return child; }
    QAbstractButton* leadingItem() const { return leading; }
    QAbstractButton* trailingItem() const { return trailingButton; }
    QLabel* titleLabel() const { return title; }
    const QVariant& heroTag() const { return tag; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateImpliedBack();
    void closePage();
    void elideTitle();
    void balanceSlots();

    QColor background;
    QVariant tag;
    QString fullTitle;
    QWidget* bar = nullptr;
    QLabel* title = nullptr;
    QAbstractButton* leading = nullptr;
    QAbstractButton* trailingButton = nullptr;
    QWidget* trailingWidget = nullptr; // the trailing button or the widget given in its place
    QWidget* leadingSlot = nullptr;
    QWidget* trailingSlot = nullptr;
    QPointer<QWidget> child;
    QPointer<QWidget> watchedNavigator; // the navigator whose stack decides the back button
};
