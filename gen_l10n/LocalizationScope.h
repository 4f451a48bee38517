#pragma once

#include "AppLocalizations.h"
#include "AppLocalizationsDelegate.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

// The catalogue of every widget below one host widget (the root of the window). It holds the application
// locale (the user's choice, or none to follow the system), resolves the shown language and loads its
// catalogue through the delegate; when the language changes it loads the new catalogue and notifies, so
// screens read their texts again.
class LocalizationScope : public QObject
{
    Q_OBJECT

public:
    explicit LocalizationScope(QWidget* host, const QStringList& systemLanguages = defaultSystemLanguages());

    // The scope of `context` or of its nearest ancestor that has one; null when none lies above it.
    static LocalizationScope* of(const QWidget* context);

    // The user's choice of language; none follows the system.
    void setApplicationLocale(const std::optional<QLocale>& locale);
    std::optional<QLocale> applicationLocale() const { return chosen; }

    void setSystemLanguages(const QStringList& languages);

    // The locale whose texts are shown.
    QLocale locale() const { return resolved; }
    const AppLocalizations& localizations() const { return *current; }

signals:
    void changed();

private:
    static QStringList defaultSystemLanguages();
    void update();

    AppLocalizationsDelegate delegate;
    std::optional<QLocale> chosen;
    QStringList systemLanguages;
    QLocale resolved;
    std::unique_ptr<AppLocalizations> current;
    // Catalogues handed out before a change of language stay valid: a caller that kept one keeps the old
    // language until it asks again. They hold no state, so keeping them costs next to nothing.
    std::vector<std::unique_ptr<AppLocalizations>> replaced;
};
