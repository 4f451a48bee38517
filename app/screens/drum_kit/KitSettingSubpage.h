#pragma once

#include "models/enums/DrumKitSettingType.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <map>

class DrumKitModel;
class PageScaffold;

// A page below the kit settings whose change applies at once to the selected kit. Every way back comes to
// `leave`: after a change it asks whether all kits follow, applies the change to them when asked to, and
// then closes.
class KitSettingSubpage : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    PageScaffold* scaffold() const { return page; }

protected:
    KitSettingSubpage(DrumKitModel& model, const QString& heroTag, QWidget* body, QWidget* parent);

    // Whether leaving asks the question.
    virtual bool hasChange() const = 0;
    // Sends the analytics of the answer.
    virtual void logAnswer(bool applyToAll) const = 0;
    // What every kit takes on "Apply to all".
    virtual std::map<DrumKitSettingType, bool> changeForAllKits() const = 0;

    DrumKitModel& model;
    PageScaffold* page = nullptr;

private:
    QCoro::Task<> leave();

    bool leaving = false;
};
