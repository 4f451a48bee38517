#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// What the profile cards reach of the classroom: the classroom and homework models' calls, the teacher's
// classroom page, the student's own homework page and the confirmation before declining an invitation.
// The classroom area lives above the profile widgets, so it installs these at start (the start checks that
// every member is set); the cards' tests put recorders here.
struct ProfileCardHooks
{
    // Started and not awaited.
    std::function<void()> fetchStudents;
    std::function<void()> fetchOwnHomework;
    std::function<void()> resetHomework;
    // Complete when the server has answered; a failure is the caller's to swallow.
    std::function<QCoro::Task<>()> acceptInvite;
    std::function<QCoro::Task<>()> declineInvite;
    // The pages, pushed on the context's navigator; each completes when its page has closed.
    std::function<QCoro::Task<>(QWidget* context)> openClassroom;
    std::function<QCoro::Task<>(QWidget* context)> openOwnHomework;
    // The decline confirmation as a dialog; `onDecline` runs only when the user confirms. Completes when the
    // dialog has closed.
    std::function<QCoro::Task<>(QWidget* context, std::function<void()> onDecline)> confirmDecline;

    static ProfileCardHooks& shared();
    static void reset();
};
