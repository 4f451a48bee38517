#pragma once

#include "models/classes/DeviceName.h"

#include <QCoroTask>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

// The picture of the connected drum module, fitted inside the area with an inset of 48 points. A preset with
// a maker and a model shows the server's picture of that module (through the shared image cache), with the
// local module picture while it loads and when it fails; anything else shows the generic kit picture.
class ElectronicKitPicture : public QWidget
{
    Q_OBJECT

public:
    static constexpr int inset = 48;
    static inline const QString genericPicture = QStringLiteral("assets/images/hardware/electronic-kit.png");
    static inline const QString loadingPicture = QStringLiteral("assets/images/onboarding/onboarding-electronic-kit.png");

    explicit ElectronicKitPicture(QWidget* parent = nullptr);

    // The server's address of the kit's picture; none for the own set-up, no kit or a missing name.
    static std::optional<QUrl> address(const std::optional<DeviceName>& kit);

    void setKit(const std::optional<DeviceName>& kit);
    // What is shown now: the asset path of a local picture, or the address of the server's picture.
    const QString& shownSource() const { return source; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showAsset(const QString& path);
    static QCoro::Task<> load(QPointer<ElectronicKitPicture> self, QUrl wanted);

    std::optional<QUrl> requested;
    QString source;
    QPixmap picture;
};
