#include "AppTestSupport.h"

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

} // namespace tambrix::test
