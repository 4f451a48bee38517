#pragma once

#include <QWidget>

#include <functional>

class ImageButton;

// The last cell of the classroom grid: a round button that opens the invitation form.
class AddStudentWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int buttonSize = 80;
    static inline const QString asset = QStringLiteral("assets/images/learn/add-homework.png");

    explicit AddStudentWidget(std::function<void()> onAdd, QWidget* parent = nullptr);

    ImageButton* button() const { return add; }

private:
    ImageButton* add;
};
