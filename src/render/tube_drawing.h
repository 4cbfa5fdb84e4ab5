#pragma once

#include <cstdint>

namespace vorla {

class CurveModel;

// The curve drawn as the lit, smooth-shaded tube of the printable model (the
// same mesh code), in the gradient's colours. Plain GL over the curve model.
class TubeDisplayList {
public:
    TubeDisplayList() = default;
    ~TubeDisplayList() { Release(); }
    TubeDisplayList(const TubeDisplayList&) = delete;
    TubeDisplayList& operator=(const TubeDisplayList&) = delete;

    // The tube's list, rebuilt when the curve was compiled anew since.
    std::uint32_t Get(const CurveModel& model);
    // Deletes the list; its context must be current.
    void Release();
    // How many times the tube was built, for tests and benchmarks.
    std::uint64_t builds() const { return m_builds; }

private:
    std::uint32_t m_list = 0;
    std::uint64_t m_builtForCompilation = ~std::uint64_t(0);
    std::uint64_t m_builds = 0;
};

} // namespace vorla
