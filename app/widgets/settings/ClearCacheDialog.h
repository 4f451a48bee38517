#pragma once

#include "widgets/dialogs/PopupFrame.h"

#include <functional>

class TambrixButton;

// The question before the stored songs are deleted: the title, the size in the question and the buttons
// "Confirm" and "Cancel", each of which only calls its callback (the caller closes the popup).
class ClearCacheDialog : public PopupFrame
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    ClearCacheDialog(const QString& title, const QString& question, const QString& confirm, const QString& cancel,
                     Action onConfirm, Action onCancel, QWidget* parent = nullptr);

    TambrixButton* confirmButton() const { return confirming; }
    TambrixButton* cancelButton() const { return cancelling; }

private:
    TambrixButton* confirming = nullptr;
    TambrixButton* cancelling = nullptr;
};
