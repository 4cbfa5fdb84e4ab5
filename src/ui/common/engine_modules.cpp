#include "ui/common/engine_modules.h"

#include "diagram/diagram_module.h"
#include "io/video_module.h"
#include "knot/module/knot_module.h"
#include "mesh/model_files_module.h"

#include <cstdlib>

namespace vorla {

std::shared_ptr<EngineModules> EngineModules::OfThisProgram() {
    const char* folder = std::getenv("VORLA3D_MODULE_DIR");
    return std::make_shared<EngineModules>(
        ModuleFolders(folder ? folder : "", VORLA_INSTALLED_MODULE_DIR));
}

template <class Module> Result<const Module*> EngineModules::Get(Slot& slot) const {
    const std::lock_guard lock(slot.mutex);
    if (!slot.loaded) {
        Result<LoadableModule> opened =
            LoadableModule::Open(Module::kFile, m_folders, Module::kEntry);
        if (!opened)
            return opened.status();
        slot.loaded = std::move(*opened);
    }
    return static_cast<const Module*>(slot.loaded->table());
}

Result<const VideoModule*> EngineModules::Video() const {
    return Get<VideoModule>(m_video);
}

Result<const ModelFilesModule*> EngineModules::Models() const {
    return Get<ModelFilesModule>(m_models);
}

Result<const DiagramModule*> EngineModules::Diagrams() const {
    return Get<DiagramModule>(m_diagrams);
}

Result<const KnotModule*> EngineModules::Knots() const {
    return Get<KnotModule>(m_knots);
}

} // namespace vorla
