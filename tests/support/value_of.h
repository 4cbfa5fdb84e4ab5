#pragma once

#include "scene/status.h"

#include <gtest/gtest.h>

#include <utility>

namespace vorla {

// The value of a result the test needs to go on with; without one, a failed
// expectation that says why, and an empty value.
template <class T> T ValueOf(Result<T> result) {
    EXPECT_TRUE(result) << result.error();
    return result ? std::move(*result) : T{};
}

} // namespace vorla
