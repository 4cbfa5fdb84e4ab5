#include "cli/held_stop_signals.h"

#include <cstdio>
#include <ctime>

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

std::optional<int> HeldStopSignals::Take() {
    sigset_t pending;
    if (sigpending(&pending) != 0 ||
        (!sigismember(&pending, SIGINT) && !sigismember(&pending, SIGTERM)))
        return std::nullopt;
    const timespec now{0, 0};
    const int signal = sigtimedwait(&m_stops, nullptr, &now);
    return signal > 0 ? std::optional<int>(signal) : std::nullopt;
}

CliError StoppedBy(int signal, const std::string& onDisk) {
    return {signal == SIGTERM ? CliError::Terminated : CliError::Interrupted,
            std::string(signal == SIGTERM ? "stopped (SIGTERM)" : "interrupted (SIGINT)") + ": " +
                onDisk};
}

std::optional<CliError> OneFileStops::Before() {
    if (const std::optional<int> signal = m_held.Take())
        return StoppedBy(*signal, m_file + " not written");
    return std::nullopt;
}

void OneFileStops::ThrowIfStopped() {
    if (const std::optional<int> signal = m_held.Take())
        throw StopRequested(*signal);
}

void OneFileStops::After() {
    if (const std::optional<int> signal = m_held.Take())
        std::fprintf(stderr, "vorla3d-cli: %s was finished before the stop (%s) took effect\n",
                     m_file.c_str(), *signal == SIGTERM ? "SIGTERM" : "SIGINT");
}

} // namespace vorla
