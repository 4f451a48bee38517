#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The searching area of the cable page: an activity indicator and "Searching..."; after 10 s a link to the
// connection help near its bottom. The full form fills the cable page's area below the texts; the compact form
// takes only its content's height, for a card that already holds texts above it.
class CableSearchingWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Form { full, compact };

    static constexpr int helpDelayMs = 10000;
    static constexpr int helpBottomGap = 84;

    explicit CableSearchingWidget(QWidget* parent = nullptr) : CableSearchingWidget(Form::full, parent) {}
    explicit CableSearchingWidget(Form form, QWidget* parent = nullptr);

    Form form() const { return shape; }

    bool showsHelp() const { return showHelp; }
    QPushButton* helpButton() const { return help; }
    // 376 high on screens wider than 375, else 320.
    static int heightFor(int screenWidth) { return screenWidth > 375 ? 376 : 320; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeHelp();

    Form shape;
    QLabel* searching;
    QPushButton* help;
    bool showHelp = false;
    bool shownOnce = false;
};
