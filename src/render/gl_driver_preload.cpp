#include "render/gl_driver_preload.h"

#include <cstdlib>
#include <dlfcn.h>

namespace vorla {

GlDriverPreload::GlDriverPreload() {
#ifdef VORLA_MESA_DRIVER
    if (std::getenv("LIBGL_DRIVERS_PATH"))
        return;
    m_loader = std::thread([this] { m_driver = dlopen(VORLA_MESA_DRIVER, RTLD_NOW | RTLD_LOCAL); });
#endif
}

GlDriverPreload::~GlDriverPreload() {
    if (m_loader.joinable())
        m_loader.join();
    if (m_driver)
        dlclose(m_driver);
}

} // namespace vorla
