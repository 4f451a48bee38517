/*
 * Starts decoding in the constructor on a worker thread and paints nothing until the result is
 * back. The coroutine then stores the picture and asks for a repaint, which fits and aligns it to
 * the current area.
 */
#include "OnboardingImage.h"

#include "utils/WorkerPool.h"
#include "utils/images/AssetPath.h"

#include <QCoroFuture>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QtConcurrent/QtConcurrentRun>

OnboardingImage::OnboardingImage(const QString& assetPath, Fit fitting, Qt::Alignment align, QWidget* parent)
    : QWidget(parent), path(assetPath), fit(fitting), alignment(align)
{
    setObjectName(QStringLiteral("onboardingImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The task starts at once and runs on without its handle.
    static_cast<void>(decode());
}

QCoro::Task<> OnboardingImage::decode()
{
    // The widget may be destroyed while the decoding is awaited, so it is checked again
    // afterwards.
    QPointer<OnboardingImage> self(this);
    const QString file = AssetPath::resource(path);
    // Premultiplied there as well, the format the painter draws from. (A named future: g++ 12 mishandles
    // temporaries in co_await.)
    QFuture<QImage> work = QtConcurrent::run(&workerPool(), [file] {
        return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
    QImage decoded = co_await work;
    if (!self || decoded.isNull())
        co_return;
    self->picture = std::move(decoded);
    self->update();
}

void OnboardingImage::paintEvent(QPaintEvent*)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QSizeF size = picture.deviceIndependentSize();
    // A 400 by 200 picture in a 100 by 100 area becomes 100 by 50 with contain and 200 by 100 with
    // cover or height. In 300 by 100, cover gives 300 by 150, while height stays at 200 by 100.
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
    painter.drawImage(target, picture);
}
