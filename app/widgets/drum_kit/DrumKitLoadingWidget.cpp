/*
 * Lays a progress ring over the kit view and sets the kit's opacity from the model's selection
 * state. Model changes run refresh(), which starts a fade if the wanted opacity differs and shows
 * or hides the ring. The animation only yields numbers; its valueChanged handler passes them to
 * the opacity effect.
 */
#include "DrumKitLoadingWidget.h"

#include "DrumKitProgressIndicator.h"
#include "DrumKitWidget.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/SharedModels.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

namespace {

qreal opacityOf(DrumKitSelection selection)
{
    switch (selection)
    {
    case DrumKitSelection::loaded: return 1;
    case DrumKitSelection::preLoading: return 0;
    case DrumKitSelection::loading: return 0.5;
    }
    return 1;
}

} // namespace

// A viewScale of 0.8 still builds the kit at 1.0, but scale keeps 0.8, which drops the gaps above
// and below.
DrumKitLoadingWidget::DrumKitLoadingWidget(qreal viewScale, QWidget* parent)
    : QWidget(parent),
      scale(viewScale),
      model(SharedModels::find<DrumKitModel>()),
      kit(new DrumKitWidget(DrumKitWidget::Inputs::atScale(viewScale >= 1 ? viewScale : 1.0), this)),
      indicator(new DrumKitProgressIndicator(this)),
      fade(new QGraphicsOpacityEffect(kit)),
      fadeAnimation(new QVariantAnimation(this))
{
    setObjectName("drumKitLoading");
    setAttribute(Qt::WA_TranslucentBackground);
    kit->setGraphicsEffect(fade);
    fadeAnimation->setDuration(fadeMs);
    connect(fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { fade->setOpacity(v.toReal()); });
    const QSize box = sizeHint();
    setFixedSize(box);
    kit->move(0, scale >= 1 ? gapAbove : 0);
    indicator->setGeometry((box.width() - ringSize) / 2, (box.height() - ringSize) / 2, ringSize, ringSize);
    if (model)
    {
        connect(model, &DrumKitTarget::changed, this, &DrumKitLoadingWidget::refresh);
        // Set before the first refresh(), so a widget created during loading starts at 0.5 instead
        // of fading down from 1.
        target = opacityOf(model->selection());
        fade->setOpacity(target);
    }
    refresh();
}

QSize DrumKitLoadingWidget::sizeHint() const
{
    const QSize view = kit->sizeHint();
    return scale >= 1 ? QSize(view.width(), view.height() + gapAbove + gapBelow) : view;
}

qreal DrumKitLoadingWidget::kitOpacity() const { return fade->opacity(); }

void DrumKitLoadingWidget::refresh()
{
    const DrumKitSelection selection = model ? model->selection() : DrumKitSelection::loaded;
    const qreal wanted = opacityOf(selection);
    // Compared with the fade's target, not the present opacity, so repeated progress notifications
    // don't restart a running fade.
    if (!qFuzzyCompare(wanted + 1, target + 1))
    {
        target = wanted;
        fadeAnimation->stop();
        // An interrupted fade carries on from where it stands, without a jump.
        fadeAnimation->setStartValue(fade->opacity());
        fadeAnimation->setEndValue(wanted);
        fadeAnimation->start();
    }
    const bool loading = selection == DrumKitSelection::loading;
    indicator->setVisible(loading);
    indicator->raise();
    // Without a model the selection is loaded, so model is set here.
    if (loading)
        indicator->setProgress(model->progress());
}
