#pragma once

#include "models/run/SummaryDynamicConsistency.h"

#include <QWidget>

class QLabel;

// One limb's row beside the ring chart: its colour and name, its value as a percentage ("-" when none of
// its hits was measured) and whether that is consistent.
class DynamicConsistencyItem : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor consistentColour { 0xFF00A21F };
    static inline const QColor inconsistentColour { 0xFFFF1744 };

    explicit DynamicConsistencyItem(SummaryDynamicConsistencyItem item, QWidget* parent = nullptr);

    static QColor limbColour(DynamicConsistencyType type);
    QString valueText() const;
    QString verdictText() const; // empty when not measured
    QColor verdictColour() const;

private:
    SummaryDynamicConsistencyItem item;
    QLabel* value;
    QLabel* verdict = nullptr;
};
