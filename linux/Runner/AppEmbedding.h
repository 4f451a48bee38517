#pragma once

#include <QString>

class QWidget;
namespace tambrix {
class InProcessMessenger;
}

// Loads the application library from beside the executable (or ../lib), never by a bare name, and starts
// it in the given view with the host's messenger and native-messaging table.
class AppEmbedding
{
public:
    explicit AppEmbedding(tambrix::InProcessMessenger& messenger);
    ~AppEmbedding();

    // The path of the library that would be loaded, empty when none exists.
    static QString findLibrary();

    // False (with a line on the standard error) when the library is missing or does not start.
    bool start(QWidget* view);

private:
    tambrix::InProcessMessenger& messenger;
    void* handle = nullptr;
};
