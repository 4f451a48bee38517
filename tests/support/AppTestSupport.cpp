#include "AppTestSupport.h"

#include "widgets/TambrixToastWidget.h"
#include "widgets/elements/StyledText.h"

#include <QFile>
#include <QStandardPaths>

namespace tambrix::test {

IsolatedHome::IsolatedHome() : previousHome(qgetenv("HOME"))
{
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (dir.path() + "/cache").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (dir.path() + "/Documents").toUtf8());
}

IsolatedHome::~IsolatedHome()
{
    qputenv("HOME", previousHome);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
}

bool damageDatabasePages(const QString& path)
{
    QFile file(path);
    constexpr qint64 pageSize = 4096;
    if (!file.open(QIODevice::ReadWrite) || file.size() <= 8 * pageSize)
        return false;
    file.seek(4 * pageSize);
    return file.write(QByteArray(2 * pageSize, char(0x5A))) == 2 * pageSize;
}

std::vector<ShownToast> shownToasts(const QWidget& window)
{
    std::vector<ShownToast> shown;
    for (const TambrixToastWidget* toast : window.findChildren<TambrixToastWidget*>())
    {
        ShownToast entry { {}, toast->imageAsset() };
        for (const StyledText* text : toast->findChildren<StyledText*>())
            entry.texts << text->text();
        shown.push_back(std::move(entry));
    }
    return shown;
}

} // namespace tambrix::test
