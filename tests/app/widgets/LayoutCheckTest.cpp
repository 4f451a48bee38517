// The layout check's rule for sideways scrolling: a scroll area whose content is wider than the area is a
// fault whether its bar shows or is switched off, unless the area scrolls sideways by design.
#include "LayoutCheck.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(LayoutCheckTest, ContentWiderThanItsScrollAreaIsAFaultUnlessItScrollsSideways)
{
    struct Case
    {
        const char* name;
        int contentWidth;
        Qt::ScrollBarPolicy bar;
        bool scrollsSideways;
        const char* fault; // part of the one line expected, or none
    };
    const Case cases[] = {
        { "fits", 300, Qt::ScrollBarAsNeeded, false, nullptr },
        { "wider, bar shown", 500, Qt::ScrollBarAsNeeded, false, "horizontal scroll bar" },
        { "wider, bar switched off", 500, Qt::ScrollBarAlwaysOff, false, "cut at its side" },
        { "wider by design", 500, Qt::ScrollBarAlwaysOff, true, nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 300);
        auto* area = new QScrollArea(&window);
        area->setGeometry(0, 0, 400, 300);
        area->setHorizontalScrollBarPolicy(c.bar);
        area->setProperty("scrollsSideways", c.scrollsSideways);
        auto* content = new QWidget;
        content->setMinimumSize(c.contentWidth, 100);
        area->setWidget(content);
        area->setWidgetResizable(true);
        window.show();
        QApplication::processEvents();
        const QStringList faults = tambrix::test::layoutFaults(&window);
        if (c.fault == nullptr)
        {
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
        else
        {
            ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
            EXPECT_TRUE(faults.front().contains(QString::fromLatin1(c.fault))) << faults.front().toStdString();
        }
    }
}
