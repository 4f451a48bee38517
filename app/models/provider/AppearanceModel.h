#pragma once

#include "models/enums/AppearanceType.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class SettingsStore;

// Light or dark appearance and an accent colour (0 = none, 1..12 = an entry of the accent table). The stored
// values ("appearance-dark-mode", "appearance-item") are applied on the event loop's next turn after
// construction, without a change notification.
class AppearanceModel : public QObject
{
    Q_OBJECT

public:
    static inline const QString darkModeKey = QStringLiteral("appearance-dark-mode");
    static inline const QString itemKey = QStringLiteral("appearance-item");
    static constexpr int accentCount = 12;

    // The store must outlive the model; none means the process's store.
    explicit AppearanceModel(SettingsStore* settings = nullptr);

    AppearanceType appearanceType() const { return type; }
    int appearanceItem() const { return item; }

    // Each takes the value, notifies, then stores it.
    void updateType(AppearanceType type);
    void updateColor(int index);

    // One accent colour when an accent is chosen; otherwise two equal neutral greys for the given type (the
    // model's own when none is given).
    std::vector<QColor> getSelectedColors(std::optional<AppearanceType> type = std::nullopt) const;

    // Entry `index` (1..12) of the accent table.
    static QColor accentColor(int index);

signals:
    void changed();

private:
    void loadStoredAppearance();

    SettingsStore& settings;
    AppearanceType type = AppearanceType::light;
    int item = 0;
    // A choice made before the stored values were read wins over them.
    bool typeUpdatedBeforeLoad = false;
    bool itemUpdatedBeforeLoad = false;
    bool loaded = false;
};
