#pragma once

#include "cli/cli_error.h"

#include <stdexcept>
#include <string>

#include <signal.h>

namespace vorla {

// While alive, Ctrl-C (SIGINT) and SIGTERM do not end the process wherever
// it is but wait, pending, for the thread that takes them (StopWatch). Made
// before any thread starts (the GL driver's included), so that every thread
// holds them too. A signal not taken is delivered as usual when this is
// destroyed. A signal the process inherited as ignored stays ignored.
class HeldStopSignals {
public:
    HeldStopSignals();
    ~HeldStopSignals();
    HeldStopSignals(const HeldStopSignals&) = delete;
    HeldStopSignals& operator=(const HeldStopSignals&) = delete;

    // The signals held: SIGINT and SIGTERM, less any inherited as ignored.
    const sigset_t& signals() const { return m_stops; }

private:
    sigset_t m_stops;
    sigset_t m_previous;
};

// "interrupted (SIGINT): <what is on disk>" (exit 130), or "stopped
// (SIGTERM): ..." (exit 143).
CliError StoppedBy(int signal, const std::string& onDisk);

// Thrown from inside long work (a progress call) when a stop was taken, and
// caught by the command, which says what it left.
struct StopRequested : std::runtime_error {
    explicit StopRequested(int signal) : std::runtime_error("stop requested"), signal(signal) {}
    int signal;
};

} // namespace vorla
