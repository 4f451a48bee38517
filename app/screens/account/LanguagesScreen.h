#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class LanguageModel;
class PageScaffold;
class QLabel;
class QVBoxLayout;
class TambrixProgressIndicator;
class UserModel;

// The interface language: a drop-down of the five offered languages showing the one the interface is in.
// A new choice switches the interface at once, then reloads the server's content in that language; while
// the reload runs the back item is hidden and a loading line names the language.
class LanguagesScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    struct Models
    {
        LanguageModel* language = nullptr;
        UserModel* user = nullptr; // none counts as signed out
    };

    static Models sharedModels();
    explicit LanguagesScreen(Models models, QWidget* parent = nullptr);

    // The picker hands over the chosen entry's name.
    QCoro::Task<> languageChosen(QString name);

    bool busy() const { return loading; }
    QWidget* picker() const { return pickerWidget; }
    QLabel* loadingLine() const { return loadingText; }
    PageScaffold* scaffold() const { return page; }
    // The entries as the picker lists them, and the one it shows.
    QStringList entries() const;
    QString currentEntry() const;

private:
    void refresh();
    void setBusy(bool busy);
    QString shownLanguageCode() const;

    LanguageModel& language;
    UserModel* user = nullptr;
    bool loading = false;
    PageScaffold* page = nullptr;
    QLabel* description = nullptr;
    QVBoxLayout* pickerSlot = nullptr;
    QWidget* pickerWidget = nullptr;
    QWidget* loadingRow = nullptr;
    QLabel* loadingText = nullptr;
};
