#pragma once

#include <QWidget>

class QLabel;

// One row of a profile card: a 27-point icon, a label and, at the right end, a value.
class ProfileCardRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int iconWidth = 27;

    ProfileCardRow(const QString& iconAsset, QWidget* parent = nullptr);

    void setLabel(const QString& text);
    void setValue(const QString& text);
    QString label() const;
    QString value() const;

private:
    QLabel* labelText;
    QLabel* valueText;
};
