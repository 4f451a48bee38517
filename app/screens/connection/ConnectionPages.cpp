/*
 * Builds the pieces the connection pages have in common and moves between those pages through the
 * navigator. closableFrame starts from the options of frame, adds the close and help actions and
 * fills the page with the scaffold. Its close action goes through close, which pops a route just
 * when that route still holds the page.
 */
#include "ConnectionPages.h"

#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "services/TambrixInterop.h"
#include "utils/FeedbackHelper.h"
#include "utils/navigation/Navigator.h"
#include "widgets/dialogs/PopupColumn.h"
#include "utils/navigation/Route.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PageScaffold::Options ConnectionPages::frame(const QString& title)
{
    PageScaffold::Options options;
    options.title = title;
    options.heroTag = QStringLiteral("connect");
    options.automaticallyImplyLeading = false;
    options.resizeToAvoidBottomInset = true;
    return options;
}

// The page must not have a layout yet, since a widget takes one layout. The scaffold is made a
// child of the page, so the raw page pointer held by both actions stays valid while the scaffold
// sits there.
PageScaffold* ConnectionPages::closableFrame(QWidget* page, QWidget* child)
{
    PageScaffold::Options options = frame(QString());
    options.leadingStyle = TopBarStyle::close;
    options.onLeadingPressed = [page] { close(page); };
    options.trailingText = QString();
    options.onTrailingPressed = [page] { FeedbackHelper::openSetupPage(page); };
    options.child = child;
    auto* scaffold = new PageScaffold(options, page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    return scaffold;
}

void ConnectionPages::replace(QWidget* page, QWidget* next)
{
    PushOptions options;
    options.crossDissolve = true;
    options.replace = true;
    TambrixNavigator::push(page, next, options);
}

void ConnectionPages::close(QWidget* page)
{
    Navigator* navigator = Navigator::of(page);
    const Route* current = navigator != nullptr ? navigator->current() : nullptr;
    // The page may be the route's own widget or sit deeper inside it; isAncestorOf is false for
    // the widget itself, so both tests are needed. A second press after the route has changed ends
    // here instead of popping the page underneath.
    if (current == nullptr || current->page() == nullptr
        || (current->page() != page && !current->page()->isAncestorOf(page)))
        return;
    navigator->pop();
}

QLabel* ConnectionPages::label(const QString& text, Theme::TextRole role, QWidget* parent)
{
    return PopupColumn::styledLabel(text, role, parent);
}

QPushButton* ConnectionPages::textButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    QPalette colours = button->palette();
    colours.setColor(QPalette::ButtonText, Theme::accentBlue);
    button->setPalette(colours);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 10px; color: #007FD5; }"));
    return button;
}

TambrixInteropSender& ConnectionPages::engine()
{
    if (const SensorsModel* sensors = SharedModels::find<SensorsModel>())
        return sensors->services().engine();
    return TambrixInterop::instance().sender();
}
