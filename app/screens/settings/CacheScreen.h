#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

class CacheModel;
class PageScaffold;
class ProfileWidget;
class QLabel;
class QVBoxLayout;
class SettingsButton;
class SettingsSectionWidget;
class SettingsTrailingText;

// "Stored Songs": the room the downloaded songs, samples and pictures take, and their deletion behind a
// confirmation. It measures when it opens and follows the cache model.
class CacheScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit CacheScreen(CacheModel& model, QWidget* parent = nullptr);
    // The page on the application's shared model; none while that model is not there.
    static CacheScreen* build(QWidget* parent = nullptr);

    SettingsTrailingText* sizeText() const { return sizeValue; }
    SettingsButton* clearButton() const { return clearRow; }

private:
    void refresh();
    void rebuildClearRow();
    QCoro::Task<> showClearCacheDialog();

    CacheModel& model;
    PageScaffold* page = nullptr;
    QVBoxLayout* column = nullptr;
    SettingsSectionWidget* section = nullptr;
    ProfileWidget* sizeRow = nullptr;
    SettingsTrailingText* sizeValue = nullptr;
    SettingsButton* clearRow = nullptr;
    QLabel* note = nullptr;
    bool rowClearing = false;
};
