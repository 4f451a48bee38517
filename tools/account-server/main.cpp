// The account server's double: `tambrix-account-server [--port N] [--songs FOLDER]` serves on 127.0.0.1 (port 0 picks a free
// one) and prints its address on the first line of its output.
#include "AccountServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
double_server::AccountServer* running = nullptr;
}

int main(int argc, char** argv)
{
    int port = 0;
    std::string songFolder = TAMBRIX_DEMO_SONGS_DIR;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc)
            port = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--songs") == 0 && i + 1 < argc)
            songFolder = argv[++i];
    }
    std::signal(SIGPIPE, SIG_IGN);

    double_server::AccountServer server(songFolder);
    const int bound = server.bind(port);
    if (bound <= 0)
    {
        std::fprintf(stderr, "account server double: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    running = &server;
    std::signal(SIGTERM, [](int) { running->stop(); });
    std::signal(SIGINT, [](int) { running->stop(); });
    std::printf("account server double listening on http://127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    server.serve();
    return 0;
}
