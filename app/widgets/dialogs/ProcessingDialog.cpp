/*
 * Configures the progress popup with a dark spinner, zero weight steps for its text and a fixed
 * size.
 */
#include "ProcessingDialog.h"

#include "widgets/elements/TambrixProgressIndicator.h"

ProcessingDialog::ProcessingDialog(const QString& text)
    : ProgressPopup(text, new TambrixProgressIndicator(52, TambrixProgressIndicator::Brightness::dark), 0, QSize(213, 160))
{
    setObjectName(QStringLiteral("processingDialog"));
}
