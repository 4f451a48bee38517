#pragma once

#include "models/database/Tooltip.h"

#include <qcoro/qcorotask.h>

class PreviewCard;
class QWidget;
class SampleModel;
class TambrixInteropSender;

// The card of a tooltip word in a course text: the tooltip's text (plain text), "Done" and a player for the
// tooltip's sample, downloaded once and cached. It stands at the bottom of the tab column, 16 from its sides.
class TooltipPlayerDialog
{
public:
    static PreviewCard* create(const Tooltip& tooltip, SampleModel& model, TambrixInteropSender& sender);
    static QCoro::Task<> show(QWidget* context, Tooltip tooltip, SampleModel& model, TambrixInteropSender& sender);
};
