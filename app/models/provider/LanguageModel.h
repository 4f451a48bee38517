#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

class SettingsStore;

// The language chosen for the interface, or none to follow the system. The stored choice ("language") is
// read on the event loop's next turn after construction and, when one is stored, announced by one change.
class LanguageModel : public QObject
{
    Q_OBJECT

public:
    static inline const QString languageKey = QStringLiteral("language");

    // The store must outlive the model; none means the process's store.
    explicit LanguageModel(SettingsStore* settings = nullptr);

    const std::optional<QLocale>& locale() const { return chosen; }
    // The language code of the chosen locale, or none.
    std::optional<QString> languageCode() const;

    // Takes the choice, notifies, then stores its language code (none removes the stored one).
    void updateLocale(const std::optional<QLocale>& locale);

    // The supported locale whose language code is exactly `code`, or none.
    static std::optional<QLocale> supportedLocale(const QString& code);

signals:
    void changed();

private:
    void loadStoredLanguage();

    SettingsStore& settings;
    std::optional<QLocale> chosen;
    // A choice made before the stored one was read wins over it.
    bool updatedBeforeLoad = false;
    bool loaded = false;
};
