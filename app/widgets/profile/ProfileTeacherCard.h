#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class ProfileCardFrame;
class ProfileCardRow;

// The teacher's classroom card: active students and pending invitations. A tap loads the students, opens
// the classroom and, once it has closed, runs `onReturn` (the profile page reloads its activity).
class ProfileTeacherCard : public QWidget
{
    Q_OBJECT
public:
    ProfileTeacherCard(std::optional<qint64> activeStudents, std::optional<qint64> invitations,
                       std::function<void()> onReturn, QWidget* parent = nullptr);

    void setCounts(std::optional<qint64> activeStudents, std::optional<qint64> invitations);

    // "1 student" / "N students" and "1 invitation" / "N invitations"; absent counts as 0.
    static QString studentsText(std::optional<qint64> count);
    static QString invitationsText(std::optional<qint64> count);

    ProfileCardFrame* frame() const { return card; }
    QString studentsValue() const;
    QString invitationsValue() const;

private:
    void open();

    ProfileCardFrame* card;
    ProfileCardRow* students;
    ProfileCardRow* invitations;
    std::function<void()> onReturn;
};
