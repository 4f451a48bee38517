#pragma once

#include <QWidget>

class PageScaffold;

// Stands in for a page another area builds later: the page's title in the shown language and a close item,
// nothing that looks like the page itself. Its object name tells which page it stands for; the title label
// is named after it with "Title".
class TitledPlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    TitledPlaceholderPage(const QString& name, const QString& title, QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return frame; }

private:
    PageScaffold* frame;
};
