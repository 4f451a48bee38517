#include "FingerDrumPadDesktop.h"

#include "DrumPadRow.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/SharedModels.h"

#include <QVBoxLayout>

FingerDrumPadDesktop::FingerDrumPadDesktop(QWidget* parent) : QWidget(parent), rows(new QVBoxLayout(this))
{
    setObjectName("fingerDrumPads");
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->setAlignment(Qt::AlignCenter);
    kit = SharedModels::find<DrumKitTarget>();
    if (kit)
        connect(kit, &DrumKitTarget::changed, this, &FingerDrumPadDesktop::kitChanged);
    rebuild();
}

DrumPadRow* FingerDrumPadDesktop::row(int index) const
{
    return findChild<DrumPadRow*>(QStringLiteral("drumPadRow%1").arg(index), Qt::FindDirectChildrenOnly);
}

void FingerDrumPadDesktop::kitChanged()
{
    // Every pad decodes its picture: a kit loading notifies after each of its sounds, which changes nothing here.
    if (kit && kit->getFingerDrummingPads() == builtPads && kit->keyboardKeys() == builtKeys)
        return;
    rebuild();
}

void FingerDrumPadDesktop::rebuild()
{
    qDeleteAll(findChildren<DrumPadRow*>(Qt::FindDirectChildrenOnly));
    builtPads.clear();
    builtKeys.clear();
    if (!kit)
        return;
    const auto pads = kit->getFingerDrummingPads();
    builtPads = pads;
    builtKeys = kit->keyboardKeys();
    // Any other layout number gives no pads at all: nothing to show or play.
    if (pads.size() != 16)
        return;
    // One label per character of the key string (by code point, as the keys are counted).
    QStringList labels;
    for (const char32_t character : kit->keyboardKeys().toUcs4())
        labels << QString::fromUcs4(&character, 1);
    for (int r = 0; r < 4; ++r)
    {
        DrumPadRow::Pads rowPads;
        for (int i = 0; i < 4; ++i)
            rowPads[i] = pads[r * 4 + i];
        rows->addWidget(new DrumPadRow(rowPads, r, labels, this));
    }
    place();
}

void FingerDrumPadDesktop::place()
{
    const qreal windowHeight = window() != nullptr ? window()->height() : height();
    for (DrumPadRow* r : findChildren<DrumPadRow*>(Qt::FindDirectChildrenOnly))
        r->place(width(), windowHeight, height());
}

void FingerDrumPadDesktop::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void FingerDrumPadDesktop::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    place();
}
