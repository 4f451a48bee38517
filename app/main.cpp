// The application library's entry: the host calls it once, on the main thread, with the view to build
// into, the binary messenger and the native-messaging table.
#include "TambrixEmbedder.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

extern "C" __attribute__((visibility("default"))) int TambrixAppMain(const TambrixEmbedder* embedder)
{
    if (embedder == nullptr || embedder->version != TAMBRIX_EMBEDDER_VERSION || embedder->view == nullptr)
        return 1;

    auto* view = static_cast<QWidget*>(embedder->view);
    auto* placeholder = new QLabel("Tambrix", view);
    placeholder->setObjectName("applicationPlaceholder");
    placeholder->setAlignment(Qt::AlignCenter);
    view->layout()->addWidget(placeholder);
    return 0;
}
