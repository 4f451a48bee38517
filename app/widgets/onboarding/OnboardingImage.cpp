#include "OnboardingImage.h"

#include "utils/images/AssetPath.h"

#include <QPainter>
#include <QStyle>

OnboardingImage::OnboardingImage(const QString& assetPath, Fit fitting, Qt::Alignment align, QWidget* parent)
    : QWidget(parent), path(assetPath), picture(AssetPath::resource(assetPath)), fit(fitting), alignment(align)
{
    setObjectName(QStringLiteral("onboardingImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OnboardingImage::paintEvent(QPaintEvent*)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QSizeF size = picture.deviceIndependentSize();
    switch (fit)
    {
    case Fit::contain:
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        break;
    case Fit::cover:
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
        break;
    case Fit::height:
        size = QSizeF(size.width() * height() / size.height(), height());
        break;
    }
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, alignment, size.toSize(), rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawPixmap(target, picture);
}
