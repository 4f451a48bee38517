#pragma once

#include "models/enums/FormValidationState.h"
#include "models/enums/utils/ValidationState.h"

#include <QWidget>

#include <functional>
#include <optional>

class ImageButton;
class QGraphicsOpacityEffect;
class QLabel;
class StyledText;
class Tween;

// The banner above a form: the form's current problem (or, in green, a success) with a close button. It
// grows in when it receives a state and shrinks away when the state goes, over 300 ms.
class ValidationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int animationMs = 300;
    static inline const QColor errorColour { 0xFFD50000 };
    static inline const QColor errorFill { 0xFFFBE6E4 };
    static inline const QColor successColour { 0xFF2F8400 };
    static inline const QColor successFill { 0xFFE6F8E5 };

    // The "here" action is offered only by the log-in page, for an address that is not verified yet.
    ValidationWidget(ValidationState kind, std::function<void()> onClose, std::function<void()> onHere = {},
                     QWidget* parent = nullptr);

    // What the page shows now; the banner follows at once or, while it animates, once the animation ends.
    void setState(std::optional<FormValidationState> state);
    std::optional<FormValidationState> state() const { return wanted; }

    // The message as shown: the three pieces of the "here" text joined for an unverified address.
    QString messageText() const;
    QLabel* hereLink() const { return here; }
    ImageButton* closeButton() const { return close; }
    ValidationState kind() const { return bannerKind; }
    // 0 hidden, 1 shown; in between while it grows or shrinks.
    double shownFraction() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    void showMessage(FormValidationState state);
    void animationStep();
    int contentHeight(int width) const;

    ValidationState bannerKind;
    std::function<void()> onHere;
    std::optional<FormValidationState> wanted;
    QWidget* content = nullptr;
    StyledText* message = nullptr;
    QLabel* here = nullptr;
    ImageButton* close = nullptr;
    QGraphicsOpacityEffect* opacity = nullptr;
    Tween* animation = nullptr;
};
