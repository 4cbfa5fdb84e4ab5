#include "knot/invariants/homfly_of_diagram.h"

// The collector's declarations for a threaded program.
#define GC_THREADS
#include <gc.h>
extern "C" {
#include <homfly.h>
}

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace vorla {

namespace {

// libhomfly keeps process-wide state, and the collector it allocates from
// must know the stack of every thread that holds its pointers and outlive
// none of them. So one thread of ours makes every call, starting the
// collector itself; it lives until the object that owns it is destroyed
// (at exit), and others hand it work and wait for the answer.
class LibraryThread {
public:
    using Answer = std::optional<HomflyPolynomial>;
    LibraryThread() : m_thread([this] { Run(); }) {}
    ~LibraryThread() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    LibraryThread(const LibraryThread&) = delete;
    LibraryThread& operator=(const LibraryThread&) = delete;

    Answer Compute(const std::string& input) {
        std::packaged_task<Answer()> task([&input] { return Call(input); });
        std::future<Answer> answer = task.get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
        return answer.get();
    }

private:
    void Run() {
        GC_INIT();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;
            std::packaged_task<Answer()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    static Answer Call(std::string input) {
        const Poly* answer = homfly(input.data());
        if (!answer)
            return std::nullopt;
        // libhomfly's L and M are i alpha and i z in these variables: a
        // knot's terms have even exponents, so the term of L^l M^m takes the
        // sign (-1)^((l + m) / 2).
        HomflyPolynomial result;
        for (long k = 0; k < answer->len; ++k) {
            const Term& term = answer->term[k];
            const long l = term.l, m = term.m;
            if (term.coef == 0)
                continue;
            if ((l + m) % 2 != 0)
                return std::nullopt;
            result.terms[{l, m}] += ((l + m) / 2) % 2 == 0 ? term.coef : -long(term.coef);
        }
        return result;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<Answer()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread; // last: started once the rest is ready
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
    static LibraryThread library; // guards a library's process-wide state
    std::optional<HomflyPolynomial> result = library.Compute(LibraryInput(diagram));
    if (!result)
        return std::nullopt;
    std::erase_if(result->terms, [](const auto& term) { return term.second == 0; });
    if (!PassesUnlinkIdentity(*result))
        return std::nullopt;
    return result;
}

} // namespace vorla
