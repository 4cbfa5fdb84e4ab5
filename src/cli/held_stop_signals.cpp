#include "cli/held_stop_signals.h"

namespace vorla {

HeldStopSignals::HeldStopSignals() {
    sigemptyset(&m_stops);
    for (const int signal : {SIGINT, SIGTERM}) {
        // A signal the process was started ignoring (a command put in the
        // background by a shell) stays ignored: held, it would be queued and
        // taken as a stop.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        sigaddset(&m_stops, signal);
    }
    pthread_sigmask(SIG_BLOCK, &m_stops, &m_previous);
}

HeldStopSignals::~HeldStopSignals() {
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

CliError StoppedBy(int signal, const std::string& onDisk) {
    return {signal == SIGTERM ? CliError::Terminated : CliError::Interrupted,
            std::string(signal == SIGTERM ? "stopped (SIGTERM)" : "interrupted (SIGINT)") + ": " +
                onDisk};
}

} // namespace vorla
