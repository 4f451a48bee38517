#pragma once

#include "models/enums/EditProfileType.h"
#include "models/enums/FormValidationState.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class PageScaffold;
class QVBoxLayout;
class TambrixButton;
class ValidationWidget;

// The frame of the pages that change the account (e-mail, password, deletion): a titled page over a scrolling
// column with the error banner, and the first step they share. That step asks the server for a code; once it
// answers, the code page follows.
class AccountChangePage : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor background { 0xFFEFEFEF };

    ValidationWidget* banner() const { return validation; }
    TambrixButton* primaryButton() const { return primary; }
    bool isBusy() const { return busy; }
    PageScaffold* scaffold() const { return frame; }

protected:
    AccountChangePage(const QString& objectName, const QString& title, QWidget* parent);

    QWidget* body() const { return content; }
    QVBoxLayout* column() const { return rows; }
    // Each adds to the given column of the body, or to the page's column.
    void addGap(int height, QVBoxLayout* into = nullptr);
    void addBanner(QVBoxLayout* into = nullptr);
    // The top of the e-mail and password pages: the note that the current address receives the code, then
    // the banner.
    void addAccessIntro();
    // The primary button with its loading state, then the closing gap of 32 points.
    TambrixButton* addPrimaryButton(const QString& title, std::function<void()> action, const QString& name,
                                    QVBoxLayout* into = nullptr);
    void setFormState(std::optional<FormValidationState> state);
    // Runs the first step: busy while it runs; the banner shows its failure, or the code page follows.
    QCoro::Task<> requestCode(QCoro::Task<QString> firstStep, EditProfileType type,
                              std::optional<QString> reason = std::nullopt, std::optional<QString> comment = std::nullopt);
    virtual void busyChanged() {}

private:
    void setBusy(bool value);

    bool busy = false;
    PageScaffold* frame = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* rows = nullptr;
    ValidationWidget* validation = nullptr;
    TambrixButton* primary = nullptr;
};
