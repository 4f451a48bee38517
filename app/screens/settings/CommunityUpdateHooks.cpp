#include "CommunityUpdateHooks.h"

#include "utils/styles/Theme.h"
#include "widgets/TitledPlaceholderPage.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QLabel>
#include <QPainter>

namespace {

// A grey disc in the picture's place.
class PicturePlaceholder : public QWidget
{
public:
    explicit PicturePlaceholder(int radius)
    {
        setObjectName(QStringLiteral("profilePicturePlaceholder"));
        setFixedSize(2 * radius, 2 * radius);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFFC9C9C9));
        painter.drawEllipse(QRectF(rect()));
    }
};

CommunityUpdateHooks applicationHooks()
{
    CommunityUpdateHooks hooks;
    hooks.locationEditor = []() -> QWidget* {
        auto* label = new QLabel(QStringLiteral("LocationEditWidget"));
        label->setObjectName(QStringLiteral("locationEditorPlaceholder"));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(120);
        return label;
    };
    hooks.profilePicture = [](std::optional<QString>, int radius) -> QWidget* { return new PicturePlaceholder(radius); };
    hooks.changeProfilePicture = [](QWidget* context, User) -> QCoro::Task<> {
        co_await TambrixNavigator::showPopup(context, new TitledPlaceholderPage(QStringLiteral("profilePictureSheetPlaceholder"),
                                                                                QStringLiteral("ProfilePictureSheet")));
    };
    return hooks;
}

} // namespace

CommunityUpdateHooks& CommunityUpdateHooks::shared()
{
    static CommunityUpdateHooks hooks = applicationHooks();
    return hooks;
}

void CommunityUpdateHooks::reset() { shared() = applicationHooks(); }
