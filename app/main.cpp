// The application library's entry: the host calls it once, on the main thread, with the view to build
// into, the binary messenger and the native-messaging table. The start runs on the event loop from here.
#include "TambrixEmbedder.h"
#include "startup/ApplicationStartup.h"
#include "utils/WorkerPool.h"

#include <QWidget>

extern "C" __attribute__((visibility("default"))) int TambrixAppMain(const TambrixEmbedder* embedder)
{
    if (embedder == nullptr || embedder->version != TAMBRIX_EMBEDDER_VERSION || embedder->view == nullptr)
        return 1;

    keepRasterFillsOnOneThread();
    ApplicationStartup::Options options;
    options.view = static_cast<QWidget*>(embedder->view);
    options.embedder = embedder;
    // The host's record lives only during this call: the start reads it before its first suspension.
    // Not awaited: the start goes on through the event loop and lives until it is done. A failing step has
    // been reported by then.
    ApplicationStartup::run(std::move(options));
    return 0;
}
