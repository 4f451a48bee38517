#pragma once

#include "models/enums/AssignmentStepType.h"

#include <QPixmap>
#include <QWidget>

#include <map>

#include <functional>
#include <optional>

class QLabel;
class TambrixButton;

// The hit test's panel at the bottom of the page (at most 355 wide): the call to play the drum, with one bar
// per stick filling with its hits; once learnt, the praise and the button to the next drum (Done after the
// last).
class OnboardingPlayDrumBottom : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumWidth = 355;

    struct State
    {
        bool learnt = false;
        // The drum under test; none when the test has none.
        std::optional<AssignmentStepType> step;
        // The bar pictures, 0 to 8, of the left and right stick.
        int leftBar = 0;
        int rightBar = 0;
    };

    explicit OnboardingPlayDrumBottom(std::function<void()> onNext, QWidget* parent = nullptr);

    void setState(const State& state);

    static constexpr int lastBar = 8;

    static QString barPicture(bool left, int filled);
    // Decodes the 18 bar pictures once, so the bars change without a delay on every hit.
    void preloadBars();
    const std::map<QString, QPixmap>& barPictures() const { return pictures; }

    QLabel* title() const { return titleLabel; }
    QLabel* text() const { return textLabel; }
    QLabel* leftBarView() const { return leftBar; }
    QLabel* rightBarView() const { return rightBar; }
    const QString& leftBarShown() const { return leftShown; }
    const QString& rightBarShown() const { return rightShown; }
    TambrixButton* nextButton() const { return next; }
    QWidget* bars() const { return barRow; }

private:
    QPixmap cachedBar(const QString& path) const;

    std::map<QString, QPixmap> pictures;
    QLabel* titleLabel;
    QLabel* textLabel;
    QWidget* barRow;
    QLabel* leftBar;
    QLabel* rightBar;
    QLabel* leftTitle;
    QLabel* rightTitle;
    QString leftShown;
    QString rightShown;
    TambrixButton* next;
};
