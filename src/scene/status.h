#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace vorla {

// Whether an operation that can fail (a file, a picture, a value) did, and
// why, in words for the user that name the culprit. The one way the
// libraries report a failure; a function with a value to give returns a
// Result, the value or this.
struct Status {
    bool ok = true;
    std::string error; // empty when ok

    static Status Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// A value, or the failure that kept it from being made.
template <class T> class Result {
public:
    // A value, or anything a T is made of (a unique_ptr to a derived class).
    template <class U = T>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Status> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>) Result(U&& value)
        : m_value(std::forward<U>(value)) {}
    // The value or failure of a result of another type a T is made of.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_constructible_v<T, U&&>) Result(Result<U>&& other)
        : m_failure(other.status()) {
        if (other)
            m_value.emplace(std::move(*other));
    }
    Result(Status failure) : m_failure(std::move(failure)) {
        if (m_failure.ok) // a failure with no reason would read as success
            m_failure = Status::Failure("unknown failure");
    }

    explicit operator bool() const { return m_value.has_value(); }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // Ok when there is a value.
    const Status& status() const { return m_failure; }
    const std::string& error() const { return m_failure.error; }

private:
    std::optional<T> m_value;
    Status m_failure;
};

} // namespace vorla
