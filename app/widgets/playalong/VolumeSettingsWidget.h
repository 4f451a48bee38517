#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class VolumeModel;
class VolumeRowWidget;

// The mixer's five strips side by side (metronome, drums, guide notes, instruments, vocals), each over its
// channel's title; it follows the mixer. The audio set-up can frame the drums strip to point at it.
class VolumeSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    // Without a mixer the shared one is read.
    explicit VolumeSettingsWidget(bool highlightDrums, VolumeModel* mixer = nullptr, QWidget* parent = nullptr);

    const std::vector<VolumeRowWidget*>& rows() const { return strips; }
    bool highlightsDrums() const { return highlight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    bool highlight;
    QPointer<VolumeModel> mixer;
    std::vector<VolumeRowWidget*> strips;
    std::vector<QWidget*> columns;
};
