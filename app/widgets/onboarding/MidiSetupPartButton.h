#pragma once

#include "widgets/elements/TambrixButton.h"

#include <functional>
#include <vector>

class QLabel;

// One drum part of the pad set-up, 48 points high: its name and, below it, its notes joined by "/" (grey
// while the part cannot be tapped) with the undo or edit icon after them.
class MidiSetupPartButton : public TambrixButton
{
    Q_OBJECT

public:
    enum class Icon
    {
        none,
        undo,
        edit,
    };
    struct Look
    {
        QString name;
        std::vector<int> notes;
        bool showsNotes = false;
        Icon icon = Icon::none;
        bool enabled = false;
    };

    static constexpr int height = 48;
    static inline const QColor disabledNotes { 0xFFC9C9C9 };

    explicit MidiSetupPartButton(std::function<void()> onPressed, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return shown; }
    // "38/40" for the notes shown.
    QString notesText() const;
    QLabel* notesLabel() const { return notesView; }

private:
    Look shown;
    QLabel* nameView;
    QLabel* notesView;
    QLabel* iconView;
};
