#pragma once

#include <QWidget>

#include <functional>

class ProfileCardFrame;
class QLabel;
class TambrixButton;

// The invitation card: who invited the user, Accept and Decline. Accept answers at once; Decline asks for
// confirmation first. Either way `onAnswered` runs once the server has answered, even after a failure.
class ProfileInvitedCard : public QWidget
{
    Q_OBJECT
public:
    ProfileInvitedCard(const QString& teacherName, std::function<void()> onAnswered, QWidget* parent = nullptr);

    ProfileCardFrame* frame() const { return card; }
    QString description() const;
    TambrixButton* acceptButton() const { return accept; }
    TambrixButton* declineButton() const { return decline; }

private:
    void answer(bool accepted);
    void askToDecline();

    ProfileCardFrame* card;
    QLabel* text;
    TambrixButton* accept;
    TambrixButton* decline;
    std::function<void()> onAnswered;
    bool answering = false;
};
