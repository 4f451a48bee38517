/*
 * Fills the whole widget with the common page frame, whose close button asks the surrounding
 * navigator to pop the page.
 */
#include "CoursePlaceholderPage.h"

#include "utils/navigation/Navigator.h"
#include "widgets/PageScaffold.h"

#include <QVBoxLayout>

CoursePlaceholderPage::CoursePlaceholderPage(const QString& objectName, const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    PageScaffold::Options options;
    options.title = title;
    options.leadingStyle = TopBarStyle::close;
    options.onLeadingPressed = [this] {
        // Looked up at the press, since the page may join its navigator after construction;
        // without one nothing happens.
        if (Navigator* navigator = Navigator::of(this))
            navigator->maybePop();
    };
    options.child = new QWidget;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(options, this));
}
