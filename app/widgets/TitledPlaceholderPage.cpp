/*
 * Shows the title twice, in the top bar of a PageScaffold and as a centred label that is the
 * scaffold's child, and lets the scaffold fill the whole widget.
 */
#include "TitledPlaceholderPage.h"

#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"

#include <QLabel>
#include <QVBoxLayout>

TitledPlaceholderPage::TitledPlaceholderPage(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);

    auto* label = new QLabel(title);
    label->setObjectName(name + QStringLiteral("Title"));
    label->setAlignment(Qt::AlignCenter);
    // Keeps a title with markup characters in it from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Theme::text(Theme::TextRole::titleMedium).font());

    PageScaffold::Options options;
    options.title = title;
    options.leadingStyle = TopBarStyle::close;
    options.backgroundColor = Theme::surface;
    options.child = label;
    frame = new PageScaffold(std::move(options), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}
