#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ImageButton;
class QHBoxLayout;
class QLabel;
class Tween;

// The card every summary panel is: a header with the panel's title and a body whose height animates. Given
// an expand callback (the run summary) the card starts closed, its header toggles it and shows a chevron;
// without one (the statistics pages) it is always open and its header carries an info button.
class SummaryPanel : public QWidget
{
    Q_OBJECT
public:
    using InfoCallback = std::function<void(QWidget* key, const QString& title, const QString& description)>;

    struct Options
    {
        QString title {};
        std::function<void()> onExpand {};
        InfoCallback onInfo {};
        QString infoTitle {};
        QString infoDescription {};
        bool showInfo = true; // the info button without an expand callback
    };

    static constexpr int animationMs = 300;
    static constexpr int headerPadding = 24;

    explicit SummaryPanel(Options options, QWidget* parent = nullptr);

    bool expandable() const { return static_cast<bool>(options.onExpand); }
    bool expanded() const { return open; }
    int sidePadding() const { return expandable() ? 16 : 24; }
    int radius() const { return expandable() ? 10 : 20; }

    // The header's right end, before the chevron.
    void setTrailing(QWidget* widget);
    // The body's content; it keeps its own height and is cut to the body's.
    void setBody(QWidget* body);
    QWidget* body() const { return content; }
    // Animates the body to the height (or jumps there).
    void setBodyHeight(int height, bool animate = true);
    int bodyHeight() const;
    int targetBodyHeight() const { return targetHeight; }
    ImageButton* infoButton() const { return info; }
    // The header's tap: only an expandable card reacts.
    void tapHeader();
    // The chevron's turn: 0 upright (open), 180 (closed).
    int chevronAngle() const { return open ? 0 : 180; }

signals:
    void toggled(bool expanded);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Header;

    void layoutBody();
    void refreshChevron();

    Options options;
    bool open;
    Header* header;
    QHBoxLayout* trailing;
    ImageButton* info = nullptr;
    QLabel* chevron = nullptr;
    QWidget* bodyBox;
    QPointer<QWidget> content;
    Tween* heightAnimation;
    int fromHeight = 0;
    int targetHeight = 0;
};
