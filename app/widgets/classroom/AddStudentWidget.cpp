/*
 * Shows one image button and passes its clicks to the callback given at construction.
 */
#include "AddStudentWidget.h"

#include "widgets/elements/ImageButton.h"

#include <QVBoxLayout>

AddStudentWidget::AddStudentWidget(std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent), add(new ImageButton(asset, QSize(buttonSize, buttonSize), this))
{
    setObjectName(QStringLiteral("addStudentWidget"));
    add->setObjectName(QStringLiteral("addStudentButton"));
    // The callback is moved into the connection and lives as long as it does. An empty one makes
    // the click do nothing.
    connect(add, &ImageButton::clicked, this, [onAdd = std::move(onAdd)] {
        if (onAdd)
            onAdd();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(add, 0, Qt::AlignHCenter | Qt::AlignTop);
    // Takes up the spare height, keeping the button at the top of a taller cell.
    layout->addStretch();
}
