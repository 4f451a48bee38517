#pragma once

#include "PopupFrame.h"
#include "models/enums/DialogType.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;

// The general popup for an error or a warning: the kind's icon, a title ("Oops" unless given), the body, which
// may end in the lower-cased words "privacy policy" as a link to the privacy notice, and one button ("Close"
// unless given) that runs its action before the popup closes.
class ErrorDialog : public PopupFrame
{
    Q_OBJECT
public:
    struct Options
    {
        DialogType kind = DialogType::error;
        QString description {};
        std::optional<QString> title {};
        std::optional<QString> buttonTitle {};
        bool privacyLink = false;
        std::function<void()> buttonAction {};
    };

    static inline const QString privacyPath = QStringLiteral("/pages/privacy-notice");

    // Texts and the website's address come from the context's catalogue and language.
    ErrorDialog(QWidget* context, Options options);

    static QString iconAsset(DialogType kind);
    // The body as rich text: the escaped description, then the link words when asked for.
    static QString bodyHtml(const QString& description, const QString& linkWords);

    QLabel* body() const { return bodyLabel; }

private:
    void press();

    Options options;
    QString privacyUrl;
    QLabel* bodyLabel = nullptr;
    bool pressed = false;
};
