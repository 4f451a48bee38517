#include "SavingDialog.h"

#include "utils/images/AssetPath.h"

#include <QLabel>

namespace {

QLabel* tick()
{
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("progressPicture"));
    picture->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/general/checkbox-white.png"), 2.0));
    return picture;
}

} // namespace

// The text two weight steps lighter than the medium title.
SavingDialog::SavingDialog(const QString& text) : ProgressPopup(text, tick(), 2, QSize())
{
    setObjectName(QStringLiteral("savingDialog"));
}
