#include "knot/invariants/homfly_of_diagram.h"

// The collector's calls for threads; this file starts none itself.
#define GC_THREADS
#include <gc.h>
extern "C" {
#include <homfly.h>
}

#include <mutex>
#include <sstream>
#include <string>

namespace vorla {

namespace {

// The collector libhomfly allocates from must be started on the process's
// main thread, which it takes as the one whose stack it knows; threads that
// call the library later register themselves (CollectorThread). A library
// loaded by the main thread runs this there, before any analysis.
[[gnu::constructor]] void StartCollector() {
    GC_INIT();
    GC_allow_register_threads();
}

// Makes the calling thread known to the collector for the length of a call,
// so that a collection during it sees the pointers on this thread's stack.
class CollectorThread {
public:
    CollectorThread() {
        if (GC_thread_is_registered())
            return;
        GC_stack_base base{};
        if (GC_get_stack_base(&base) == GC_SUCCESS && GC_register_my_thread(&base) == GC_SUCCESS)
            m_registered = true;
    }
    ~CollectorThread() {
        if (m_registered)
            GC_unregister_my_thread();
    }
    CollectorThread(const CollectorThread&) = delete;
    CollectorThread& operator=(const CollectorThread&) = delete;
    bool Ready() const { return m_registered || GC_thread_is_registered(); }

private:
    bool m_registered = false;
};

// libhomfly's input: one string, its passages as (crossing, 1 over / -1
// under), then each crossing with 1 when right-handed, -1 when left-handed;
// crossings numbered from 0.
std::string LibraryInput(const KnotDiagram& diagram) {
    std::ostringstream input;
    input << "1 " << diagram.passages.size();
    for (const KnotDiagram::Passage& passage : diagram.passages)
        input << ' ' << passage.crossing << ' ' << (passage.over ? 1 : -1);
    for (std::size_t i = 0; i < diagram.signs.size(); ++i)
        input << ' ' << i << ' ' << diagram.signs[i];
    return input.str();
}

} // namespace

bool PassesUnlinkIdentity(const HomflyPolynomial& homfly) {
    // With z = alpha - 1/alpha the skein relation is solved by 1 on every
    // diagram, so a knot's polynomial takes the value 1 there.
    for (const std::uint64_t alpha : {std::uint64_t(3), std::uint64_t(1000003)}) {
        const std::uint64_t z = (alpha + kHomflyPrime - InverseModPrime(alpha)) % kHomflyPrime;
        if (homfly.ValueModPrime(alpha, z) != 1)
            return false;
    }
    return true;
}

std::optional<HomflyPolynomial> HomflyOfDiagram(const KnotDiagram& diagram) {
    if (!diagram.Check())
        return std::nullopt;
    if (diagram.crossingCount() == 0)
        return HomflyPolynomial{{{{0, 0}, 1}}};
    std::string input = LibraryInput(diagram);
    HomflyPolynomial result;
    {
        static std::mutex library; // guards a library's process-wide state
        const std::lock_guard lock(library);
        const CollectorThread thread;
        if (!thread.Ready())
            return std::nullopt;
        const Poly* answer = homfly(input.data());
        if (!answer)
            return std::nullopt;
        // libhomfly's L and M are i alpha and i z in these variables: a
        // knot's terms have even exponents, so the term of L^l M^m takes the
        // sign (-1)^((l + m) / 2).
        for (long k = 0; k < answer->len; ++k) {
            const Term& term = answer->term[k];
            const long l = term.l, m = term.m;
            if (term.coef == 0)
                continue;
            if ((l + m) % 2 != 0)
                return std::nullopt;
            result.terms[{l, m}] += ((l + m) / 2) % 2 == 0 ? term.coef : -long(term.coef);
        }
    }
    std::erase_if(result.terms, [](const auto& term) { return term.second == 0; });
    if (!PassesUnlinkIdentity(result))
        return std::nullopt;
    return result;
}

} // namespace vorla
