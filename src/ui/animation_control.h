#pragma once

// Milliseconds between animation steps for a speed of 1 to 10.
constexpr int AnimationInterval(int speed) {
    return 500 / speed;
}
