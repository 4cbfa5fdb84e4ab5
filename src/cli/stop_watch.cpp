#include "cli/stop_watch.h"

#include "io/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace vorla {

StopWatch::StopWatch()
    : m_signals(signalfd(-1, &m_held.signals(), SFD_CLOEXEC)), m_wake(eventfd(0, EFD_CLOEXEC)) {
    if (!m_signals || !m_wake)
        throw std::system_error(errno, std::generic_category(), "cannot watch for stops");
    m_thread = std::jthread([this] { Watch(); });
}

StopWatch::~StopWatch() {
    const std::uint64_t one = 1;
    if (write(m_wake.get(), &one, sizeof one) != sizeof one)
        std::abort(); // an eventfd's counter cannot overflow with one write
    m_thread.join();
}

void StopWatch::Watch() {
    for (;;) {
        pollfd waits[] = {{m_signals.get(), POLLIN, 0}, {m_wake.get(), POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waits[1].revents != 0)
            return;
        signalfd_siginfo info{};
        if (read(m_signals.get(), &info, sizeof info) == sizeof info)
            Stopped(static_cast<int>(info.ssi_signo));
    }
}

void StopWatch::Stopped(int signal) {
    const std::lock_guard lock(m_mutex);
    if (!m_endAtOnce || m_writing > 0) {
        if (!m_taken)
            m_taken = signal;
        return;
    }
    const CliError stopped = StoppedBy(signal, *m_endAtOnce);
    // A progress bar may hold the line on a terminal.
    std::fprintf(stderr, "%svorla3d-cli: %s\n", isatty(STDERR_FILENO) ? "\n" : "",
                 stopped.message.c_str());
    std::fflush(stderr);
    // No destructor runs: the other threads are mid-work, and nothing of this
    // run is on disk to clean up.
    _exit(stopped.code);
}

void StopWatch::EndAtOnce(std::string onDisk) {
    std::optional<int> held;
    {
        const std::lock_guard lock(m_mutex);
        m_endAtOnce = std::move(onDisk);
        held = std::exchange(m_taken, std::nullopt);
    }
    if (held) // a stop that came before
        Stopped(*held);
}

void StopWatch::Hold() {
    const std::lock_guard lock(m_mutex);
    m_endAtOnce.reset();
}

std::optional<int> StopWatch::Take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_taken, std::nullopt);
}

Status StopWatch::WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
    const Writing writing(*this);
    return WriteFileAtomically(path, {bytes});
}

Status StopWatch::WriteWhole(const std::string& path, std::string_view text) {
    return WriteWhole(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void SayFinishedBeforeStop(const std::string& file, int signal) {
    std::fprintf(stderr, "vorla3d-cli: %s was finished before the stop (%s) took effect\n",
                 file.c_str(), signal == SIGTERM ? "SIGTERM" : "SIGINT");
}

StopWatch::Writing::Writing(StopWatch& watch) : m_watch(watch) {
    const std::lock_guard lock(m_watch.m_mutex);
    ++m_watch.m_writing;
}

StopWatch::Writing::~Writing() {
    const std::lock_guard lock(m_watch.m_mutex);
    --m_watch.m_writing;
}

OneFileStops::OneFileStops(std::string file) : m_file(std::move(file)) {
    m_watch.EndAtOnce(m_file + " not written");
}

Status OneFileStops::Write(std::span<const std::uint8_t> bytes) {
    const Status written = m_watch.WriteWhole(m_file, bytes);
    if (const std::optional<int> signal = m_watch.Take(); signal && written)
        SayFinishedBeforeStop(m_file, *signal);
    return written;
}

Status OneFileStops::Write(std::string_view text) {
    return Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace vorla
