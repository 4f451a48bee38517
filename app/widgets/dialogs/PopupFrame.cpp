#include "PopupFrame.h"

#include "utils/navigation/RoundedFace.h"
#include "utils/styles/Theme.h"

#include <QLayout>
#include <QVBoxLayout>

PopupFrame::PopupFrame(QWidget* content, int maxWidth, QWidget* parent) : QWidget(parent), inner(content), widest(maxWidth)
{
    // The clip sits on the face inside the frame: the dialog route's fade puts its own effect on the frame.
    face = new RoundedFace(Theme::background, cornerRadius, RoundedClipEffect::Corners::all, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(face);
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    face->adopt(content);
    layout->addWidget(content);
    setMaximumWidth(maxWidth);
}

QSize PopupFrame::sizeHint() const { return { widest, heightForWidth(widest) }; }

int PopupFrame::heightForWidth(int width) const
{
    if (inner->hasHeightForWidth())
        return inner->heightForWidth(width);
    return inner->sizeHint().height();
}
