#include "io/memory_available.h"

#include <sys/resource.h>

#include <fstream>
#include <sstream>

namespace vorla {

namespace {

void Least(std::optional<MemoryAvailable>& least, std::uint64_t bytes, const char* limit) {
    if (!least || bytes < least->bytes)
        least = MemoryAvailable{bytes, limit};
}

} // namespace

std::optional<MemoryAvailable> AvailableMemory() {
    std::optional<MemoryAvailable> least;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        Least(least, limit.rlim_cur, "the process's memory limit (ulimit -v)");
    if (getrlimit(RLIMIT_DATA, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        Least(least, limit.rlim_cur, "the process's data limit (ulimit -d)");
    if (std::ifstream cgroup("/sys/fs/cgroup/memory.max"); cgroup) {
        std::uint64_t bytes = 0;
        if (cgroup >> bytes) // "max" when there is no limit
            Least(least, bytes, "the memory limit of its control group");
    }
    if (std::ifstream info("/proc/meminfo"); info) {
        std::uint64_t availableKiB = 0, swapKiB = 0;
        bool found = false;
        for (std::string line; std::getline(info, line);) {
            std::istringstream fields(line);
            std::string name;
            std::uint64_t kib = 0;
            fields >> name >> kib;
            if (name == "MemAvailable:")
                availableKiB = kib, found = true;
            else if (name == "SwapFree:")
                swapKiB = kib;
        }
        if (found)
            Least(least, (availableKiB + swapKiB) * 1024, "the memory the system has free");
    }
    return least;
}

} // namespace vorla
