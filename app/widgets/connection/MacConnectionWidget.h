#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QAbstractButton;
class SensorsTarget;
class TambrixButton;

// How to pair a Bluetooth MIDI device: the searching picture, numbered steps and the buttons that open the
// host's pairing window, go on to the device list or to the cable page. When a kit or second-generation
// sensor connects for the first time while it shows, the device list takes the page's place by itself.
class MacConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    // The page is the connection page this widget sits in, which the next page replaces.
    explicit MacConnectionWidget(QWidget* page, SensorsTarget* sensors = nullptr, QWidget* parent = nullptr);

    bool connected() const;
    QLabel* stepText(int index) const;
    int stepCount() const;
    TambrixButton* connectButton() const { return primary; }
    TambrixButton* continueButton() const { return secondary; }
    QAbstractButton* cableButton() const { return cable; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sensorsChanged();
    void refresh();

    QPointer<QWidget> page;
    QPointer<SensorsTarget> sensors;
    bool wasConnected = false;
    bool shownOnce = false;
    bool listening = true;
    std::vector<QWidget*> stepRows;
    std::vector<QLabel*> stepTexts;
    TambrixButton* primary = nullptr;
    TambrixButton* secondary = nullptr;
    QAbstractButton* cable = nullptr;
};
