#pragma once

#include "AppLocalizations.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class LocalizationScope;
class QLabel;

// Holds a slot of the window (onboarding, tab bar, free play) until its screen exists: a plain area with the
// slot's name in the shown language, and nothing that looks like the screen itself.
class SlotPlaceholder : public QWidget
{
    Q_OBJECT

public:
    using TitleText = std::function<QString(const AppLocalizations&)>;

    SlotPlaceholder(const QString& slotName, TitleText title, const QColor& background, LocalizationScope& scope,
        QWidget* parent = nullptr);

    QString title() const;

private:
    void refresh();

    TitleText titleText;
    QPointer<LocalizationScope> scope;
    QLabel* label;
};
