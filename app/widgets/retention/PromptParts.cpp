/*
 * Builds and inspects the labels and pictures of the prompts, with no state beyond Qt's
 * process-wide pixmap cache.
 */
#include "PromptParts.h"

#include <QLabel>
#include <QPixmapCache>

namespace PromptParts {

QLabel* textLabel(const QString& text, const TextStyle& style, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from reading markup into a text that contains angle brackets.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    label->setAlignment(alignment);
    return label;
}

QPixmap cachedPixmap(const QString& path)
{
    QPixmap pixmap;
    // The path is the key; a picture the cache has evicted is simply loaded again.
    if (!QPixmapCache::find(path, &pixmap))
    {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QStringList shownTexts(const QWidget* content)
{
    QStringList shown;
    // Searches all depths in order of creation, so the texts run top to bottom only if the labels
    // were created that way. Labels showing just a picture have no text and are skipped.
    for (const QLabel* label : content->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown << label->text();
    return shown;
}

} // namespace PromptParts
