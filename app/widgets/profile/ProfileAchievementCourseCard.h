#pragma once

#include <QWidget>

class QVBoxLayout;

// The rounded white box of one course on the achievements page; a course holding all three keys gets a
// gold border in the drum keys view.
class ProfileAchievementCourseCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 20;
    static constexpr qreal goldBorderWidth = 3;
    static inline const QColor gold { 0xFFC8A900 };

    ProfileAchievementCourseCard(bool goldBorder, QWidget* parent = nullptr);

    bool hasGoldBorder() const { return golden; }
    QVBoxLayout* content() const { return column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool golden;
    QVBoxLayout* column;
};
