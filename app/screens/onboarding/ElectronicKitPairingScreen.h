#pragma once

#include "ElectronicKitStepScreen.h"

#include <QSize>

class Navigator;

// The Bluetooth road's second step. Over the page lies an area of its own navigation with an empty first page
// ("pairing"); Continue makes the area take input and opens the connection screens inside it. When they close
// and the empty page is on top again, the area lets the page's own controls take input once more.
class ElectronicKitPairingScreen : public ElectronicKitStepScreen
{
    Q_OBJECT

public:
    static constexpr QSize areaSize { 752, 679 };
    static constexpr int areaRadius = 20;
    static constexpr int areaGap = 8; // the least room between the area and the window's edges or the page's buttons

    explicit ElectronicKitPairingScreen(QWidget* parent = nullptr);

    void mainPressed() override;
    bool isAreaActive() const { return areaActive; }
    Navigator* connectionArea() const { return area; }
    // The area's empty first page.
    QWidget* pairingPage() const { return startPage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAreaActive(bool active);
    void areaChanged();

    bool areaActive = false;
    Navigator* area;
    QWidget* startPage;
};
