#pragma once

#include <QWidget>

class ProfileCardFrame;

// The student's homework card: a tap loads the own homework, opens it and resets the homework once the
// page has closed.
class ProfileStudentCard : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileStudentCard(QWidget* parent = nullptr);

    ProfileCardFrame* frame() const { return card; }

private:
    void open();

    ProfileCardFrame* card;
};
