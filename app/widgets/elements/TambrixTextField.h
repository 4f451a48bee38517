#pragma once

#include "models/enums/utils/TambrixTextInput.h"
#include "models/enums/utils/TextFieldStyle.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// The application's text field: a framed field with a floating label, or a bare inline one. It validates
// through the caller's validator, keeps a trailing space visible, and for e-mail addresses proposes a
// corrected mail domain one second after the last key.
class TambrixTextField : public QWidget
{
    Q_OBJECT
public:
    using Validator = std::function<std::optional<QString>(TambrixTextInput, const QString&)>;

    static constexpr int suggestionDelayMs = 1000;
    static constexpr int trailingSlotWidth = 54;
    static constexpr QChar nonBreakingSpace = QChar(0x00A0);

    struct Options
    {
        QString hintText {};
        QString labelText {};
        QWidget* trailing = nullptr;
        TambrixTextInput input = TambrixTextInput::username;
        bool obscureText = false;
        bool enabled = true;
        bool autofocus = false;
        std::function<void()> onEditingComplete {};
        TextFieldStyle style = TextFieldStyle::regular;
        // The message shown under the field for a text, or none when the text is acceptable.
        Validator validator {};
        // Validate on every change instead of only when validate() is called.
        bool autoValidate = false;
    };

    explicit TambrixTextField(Options options, QWidget* parent = nullptr);

    // The account forms' rules for the field's input kind, with their messages in the current language.
    static Validator standardValidator();

    // Changes a screen makes in place: the password eye, a change of language, a busy form.
    void setObscureText(bool obscure);
    void setFieldEnabled(bool enabled);
    void setLabelText(const QString& label);
    void setHintText(const QString& hint);
    // Forms switch their fields to validating on every change after the first press of their main button.
    void setAutoValidate(bool on);

    QString text() const { return edit->text(); }
    // A text put in by the program: a hint proposed for the earlier text no longer applies.
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit; }

    // Runs the validator and shows its message under the field; true when the text is acceptable.
    bool validate();
    void clearError() { showError(std::nullopt); }
    std::optional<QString> errorText() const { return error; }
    std::optional<QString> suggestion() const { return shownSuggestion; }
    // The three pieces of the hint line ("Did you mean ", the suggestion, "?"), empty while none is shown.
    QWidget* suggestionLine() const { return suggestionRow; }
    QLabel* suggestionLink() const { return link; }
    void acceptSuggestion();

    // The outline's colour for the field's state.
    QColor outlineColor() const;
    // The label as it floats on the outline: three spaces either side.
    QString floatingLabel() const;

    // The trailing-space rule: non-breaking spaces become spaces, then a last space becomes non-breaking.
    static QString keepTrailingSpaceVisible(const QString& text);

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void userEdited(const QString& text);
    void showSuggestion(std::optional<QString> value);
    void showError(std::optional<QString> message);
    QRect outlineRect() const;

    Options options;
    QLineEdit* edit = nullptr;
    QLabel* errorLabel = nullptr;
    QWidget* suggestionRow = nullptr;
    QLabel* link = nullptr;
    std::optional<QString> error;
    std::optional<QString> shownSuggestion;
    QString lastEmailText;
    bool focused = false;
};
