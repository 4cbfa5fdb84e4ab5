#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorla {

// The most memory this process can still take, and which limit sets it: the
// address-space and data limits (ulimit -v, -d), the cgroup's memory.max,
// and the system's available memory and free swap, whichever is least.
// Nothing when none can be read.
struct MemoryAvailable {
    std::uint64_t bytes = 0;
    std::string limit; // "the process's memory limit", ...
};
std::optional<MemoryAvailable> AvailableMemory();

} // namespace vorla
