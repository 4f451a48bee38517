#pragma once

#include <QLabel>

#include <functional>
#include <utility>

// The consent line beside the sign-up checkbox: a sentence from the catalogue with two links (terms of use,
// privacy policy) set into it where the sentence has its "|". Red while the consent is missing.
class CheckboxText : public QLabel
{
    Q_OBJECT
public:
    // The catalogue's texts, as the caller reads them in the current language.
    struct Texts
    {
        QString consentLabel;  // the consent message given "|" as its argument
        QString termsOfUse;
        QString andWord;
        QString privacyPolicy;
    };

    CheckboxText(Texts texts, std::function<void()> openTermsOfUse, std::function<void()> openPrivacyPolicy,
                 QWidget* parent = nullptr);

    void setError(bool error);
    bool hasError() const { return error; }
    void setTexts(Texts texts);

    // The sentence cut at its first "|": the part before and the part after.
    static std::pair<QString, QString> splitAtBar(const QString& sentence);
    // The whole line as shown, links included.
    QString plainText() const;
    QColor textColor() const;

private:
    void rebuild();

    Texts texts;
    bool error = false;
    std::function<void()> openTermsOfUse;
    std::function<void()> openPrivacyPolicy;
};
