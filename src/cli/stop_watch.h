#pragma once

#include "cli/cli_error.h"
#include "cli/held_stop_signals.h"
#include "io/unique_fd.h"

#include "scene/status.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace vorla {

// SIGINT and SIGTERM taken by a thread of their own, so that a stop is
// noticed at once wherever the work is, not only between its steps. Held at first (Take() collects
// them between steps); after EndAtOnce a stop ends the process on the spot, saying what is on disk,
// unless it comes while a file is being written and renamed: that finishes, and the stop is kept
// for Take(). Work that ends at once has created no file yet, so it leaves none. Made before any
// other thread starts (the GL driver's included), so that none of them takes the signals.
class StopWatch {
public:
    StopWatch();
    ~StopWatch();
    StopWatch(const StopWatch&) = delete;
    StopWatch& operator=(const StopWatch&) = delete;

    // From now on a stop ends the process at once with "<stopped>: onDisk".
    void EndAtOnce(std::string onDisk);
    // From now on a stop is held again, for Take(): before a file is
    // opened that is written step by step.
    void Hold();
    // The stop that came and was held, collected.
    std::optional<int> Take();

    // Writes the file atomically (WriteFileAtomically) while a stop waits;
    // Take() collects a stop that came meanwhile.
    Status WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes);
    Status WriteWhole(const std::string& path, std::string_view text);

    // While alive, a stop waits: for the final write and rename of a file.
    class Writing {
    public:
        explicit Writing(StopWatch& watch);
        ~Writing();
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        StopWatch& m_watch;
    };

private:
    void Watch();
    void Stopped(int signal);

    HeldStopSignals m_held;
    // The held signals as a descriptor, and one that wakes the thread to
    // end: it waits on both, so the destructor need not wait for a slice.
    UniqueFd m_signals;
    UniqueFd m_wake;
    std::mutex m_mutex;
    std::optional<std::string> m_endAtOnce; // what is on disk, when a stop ends at once
    int m_writing = 0;
    std::optional<int> m_taken;
    std::jthread m_thread; // last: it uses the members above
};

// "vorla3d-cli: <file> was finished before the stop (SIGINT) took effect",
// on stderr.
void SayFinishedBeforeStop(const std::string& file, int signal);

// The stops of a command that writes one file at its end: a stop before the
// file is written ends the command at once ("<file> not written", exit 130
// or 143), leaving none; one that comes while it is written and renamed lets
// it finish whole, and the command says so and succeeds.
class OneFileStops {
public:
    explicit OneFileStops(std::string file);
    // Writes the file atomically, a stop waiting meanwhile.
    Status Write(std::span<const std::uint8_t> bytes);
    Status Write(std::string_view text);

private:
    StopWatch m_watch;
    std::string m_file;
};

} // namespace vorla
