#pragma once

#include <QPixmap>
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

    bool loaded() const { return !picture.isNull(); }
    const QString& assetPath() const { return path; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path;
    QPixmap picture;
    Fit fit;
    Qt::Alignment alignment;
};
