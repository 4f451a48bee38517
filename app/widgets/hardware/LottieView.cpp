/*
 * Paints one composition across the widget's width, at the frame picked by the controller's value.
 * setComposition() and loadAsset() both replace the composition, and loadGeneration decides
 * between them: the latest call wins, in whatever order the loads end.
 */
#include "LottieView.h"

#include "utils/images/LottieLoader.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

LottieView::LottieView(QWidget* parent) : QWidget(parent)
{
    // Presses pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LottieView::setComposition(std::shared_ptr<LottieComposition> composition)
{
    ++loadGeneration; // a load still running no longer counts
    painter.setComposition(std::move(composition));
    updateGeometry();
    update();
}

void LottieView::loadAsset(const QString& assetPath)
{
    // If load 2 starts while load 1 is running, load 1 finds the counter at 2 when it resumes and
    // gives up without emitting loaded().
    const int generation = ++loadGeneration;
    QPointer<LottieView> alive(this);
    [](QPointer<LottieView> view, QString path, int generation) -> QCoro::Task<> {
        LottieLoader::Composition composition = co_await LottieLoader::shared().load(path);
        if (!view || view->loadGeneration != generation)
            co_return;
        view->painter.setComposition(std::move(composition));
        view->updateGeometry();
        view->update();
        // Emitted last: the view is not touched afterwards, so a receiver may delete it.
        emit view->loaded();
    }(alive, assetPath, generation);
}

void LottieView::setController(Tween* newController)
{
    // Otherwise the previous controller would go on causing repaints.
    disconnect(controllerLink);
    controller = newController;
    if (controller)
        controllerLink = connect(controller, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    update();
}

QSize LottieView::sizeHint() const
{
    const auto& composition = painter.composition();
    return composition ? composition->size().toSize() : QSize(0, 0);
}

int LottieView::heightForWidth(int width) const { return qRound(painter.fittedToWidth(QPointF(), width).height()); }

void LottieView::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    painter.paint(canvas, painter.fittedToWidth(QPointF(0, 0), width()), controller ? controller->value() : 0.0);
}
