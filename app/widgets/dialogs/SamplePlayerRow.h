#pragma once

#include <QPointer>
#include <QWidget>

class ImageButton;
class SampleModel;

// The player row of a preview card: the play (or pause) image, the progress track (time / duration, no thumb,
// not draggable) and the remaining time in tabular figures. It follows the shared sample model.
class SamplePlayerRow : public QWidget
{
    Q_OBJECT
public:
    SamplePlayerRow(SampleModel* model, std::function<void()> onTap, QWidget* parent = nullptr);

    QString remainingText() const { return remaining; }
    double progress() const;
    bool showsPause() const;
    ImageButton* playButton() const;

private:
    void refresh();

    QPointer<SampleModel> model;
    ImageButton* play = nullptr;
    ImageButton* pause = nullptr;
    QWidget* track = nullptr;
    QWidget* time = nullptr;
    QString remaining;
};
