#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tambrix::test {

// Makes a process the test starts (an account-server double, an X server, the program) end with the test's
// process however that ends: killed, crashed or stopped by a sanitizer, it would otherwise be left running
// for good. The system sends the signal when the thread that started the child ends, so a child is started
// from a thread that lives as long as the test (the main thread). Call before start().
inline void endWithParent(QProcess& process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // the parent may have gone between the fork and the line above: no signal would come then
        if (::getppid() != parent)
            ::_exit(127);
    });
}

} // namespace tambrix::test
