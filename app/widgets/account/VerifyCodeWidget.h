#pragma once

#include <QWidget>

#include <array>
#include <functional>

class VerifyCodeTextField;

// The six boxes of an e-mail code in one centred row. A paste fills the boxes from the one it went into;
// every change reports the joined text of the six boxes, and `codeEntered` tells when a whole code has been
// entered.
class VerifyCodeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int boxCount = 6;
    static constexpr int spacing = 10;

    explicit VerifyCodeWidget(std::function<void(const QString& code)> codeChanged, QWidget* parent = nullptr);

    // Position 1 to 6.
    VerifyCodeTextField* box(int position) const { return boxes.at(static_cast<size_t>(position - 1)); }
    QString boxText(int position) const { return texts.at(static_cast<size_t>(position - 1)); }
    QString code() const;
    void focusFirstBox();

    // Puts the text into the boxes from the position on; an empty text empties that box.
    void update(int position, const QString& text);
    // Six digits, no empty box.
    bool isComplete() const;

signals:
    // The boxes hold six digits and the entry is over: the last box was filled, or the box that was still
    // empty. Typing a new code over a complete one passes through codes mixing old and new digits; only the
    // one that ends in the last box counts.
    void codeEntered(const QString& code);

private:
    void moveFocus(int position, int direction);

    std::function<void(const QString&)> codeChanged;
    std::array<QString, boxCount> texts;
    std::array<VerifyCodeTextField*, boxCount> boxes {};
};
