#pragma once

#include <thread>

namespace vorla {

// Loads the Mesa GL driver (and the LLVM it links) in a thread of its own
// while the windows are being built, so that the render window's context
// finds it loaded: on a second core the dynamic loader's work (about 20 ms)
// comes off the way to the first frame. A hint only: without the driver file,
// or with LIBGL_DRIVERS_PATH choosing another, it does nothing, and the GL
// loads what it loads either way. Gallium's drivers are one file under many
// names, so this one is the hardware drivers' too.
class GlDriverPreload {
public:
    GlDriverPreload();
    // Waits for the load to end; the driver stays for as long as the GL keeps it.
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

private:
    std::thread m_loader;
    void* m_driver = nullptr;
};

} // namespace vorla
