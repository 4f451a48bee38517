#include "AccountFollowUpPages.h"

#include "widgets/PageScaffold.h"

#include <QLabel>
#include <QVBoxLayout>

namespace AccountFollowUpPages {

CommunityUpdateFactory& communityUpdateScreen3()
{
    static CommunityUpdateFactory factory = [](QWidget*, bool) -> QWidget* {
        auto* label = new QLabel(QStringLiteral("CommunityUpdateScreen3"));
        label->setObjectName(QStringLiteral("communityUpdatePlaceholder"));
        label->setAlignment(Qt::AlignCenter);
        return new PageScaffold({ .automaticallyImplyLeading = false, .leadingStyle = TopBarStyle::close, .child = label });
    };
    return factory;
}

} // namespace AccountFollowUpPages
