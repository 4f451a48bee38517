#pragma once

#include <QString>
#include <QWidget>

// Stands in for a page whose screen is not built yet: the common page frame with a title and nothing that
// looks like the page itself. Its object name says which page it holds the place of.
class CoursePlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    CoursePlaceholderPage(const QString& objectName, const QString& title, QWidget* parent = nullptr);
};
