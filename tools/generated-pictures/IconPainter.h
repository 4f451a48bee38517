#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <functional>

// The application's small pictures (tab, connection, overflow and drum icons), drawn as vector shapes and
// written at one, two and three times their size.
class IconPainter
{
public:
    using Draw = std::function<void(QPainter&, QSizeF)>;

    explicit IconPainter(QString outputRoot);

    // Writes folder/name, folder/2.0x/name and folder/3.0x/name.
    void write(const QString& folder, const QString& name, QSizeF size, const Draw& draw) const;

    void writeAll() const;

private:
    QString root;
};
