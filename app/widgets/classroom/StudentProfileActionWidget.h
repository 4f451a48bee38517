#pragma once

#include <QWidget>

#include <functional>

class TambrixButton;
class QAbstractButton;

// The student page's two actions: "View Profile" (only for an accepted enrolment, loading while the profile
// is fetched) and the remove button beside it.
class StudentProfileActionWidget : public QWidget
{
    Q_OBJECT
public:
    StudentProfileActionWidget(std::function<void()> onViewProfile, std::function<void()> onRemove, QWidget* parent = nullptr);

    void setAccepted(bool accepted);
    void setLoading(bool loading);
    TambrixButton* viewProfileButton() const { return view; }
    QAbstractButton* removeButton() const { return remove; }

private:
    TambrixButton* view;
    QAbstractButton* remove;
};
