#pragma once

#include <QCoroTask>
#include <QImage>
#include <QWidget>

// A picture of the onboarding pages from the application's assets, drawn fitted inside, covering, or fitted to
// the area's height, at an alignment. A missing asset leaves the area empty.
class OnboardingImage : public QWidget
{
    Q_OBJECT

public:
    enum class Fit
    {
        contain,
        cover,
        height,
    };

    OnboardingImage(const QString& assetPath, Fit fit, Qt::Alignment alignment, QWidget* parent = nullptr);

    // Whether the picture has been decoded.
    bool loaded() const { return !picture.isNull(); }
    const QString& assetPath() const { return path; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> decode();

    QString path;
    QImage picture;
    Fit fit;
    Qt::Alignment alignment;
};
