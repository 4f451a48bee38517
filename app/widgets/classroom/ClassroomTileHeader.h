#pragma once

#include <QWidget>

// The heading row of the student page's tiles: the title and, at the far end, the chevron turned a quarter
// turn clockwise.
class ClassroomTileHeader : public QWidget
{
    Q_OBJECT
public:
    static inline const QString chevron = QStringLiteral("assets/images/highway/chevron.png");

    explicit ClassroomTileHeader(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
