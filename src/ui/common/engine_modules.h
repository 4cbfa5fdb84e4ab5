#pragma once

#include "io/loadable_module.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

struct DiagramModule;
struct KnotModule;
struct ModelFilesModule;
struct VideoModule;

// The window's loadable parts, each loaded at its first use, from any
// thread, and kept: video, model files, diagrams and knots. The first frame
// needs none of them.
class EngineModules {
public:
    explicit EngineModules(std::vector<std::string> folders) : m_folders(std::move(folders)) {}
    // The folder VORLA3D_MODULE_DIR names, or the program's own folder and
    // the one the modules are installed in.
    static std::shared_ptr<EngineModules> OfThisProgram();

    Result<const VideoModule*> Video() const;
    Result<const ModelFilesModule*> Models() const;
    Result<const DiagramModule*> Diagrams() const;
    Result<const KnotModule*> Knots() const;

private:
    struct Slot {
        std::mutex mutex;
        std::optional<LoadableModule> loaded;
    };
    template <class Module> Result<const Module*> Get(Slot& slot) const;

    std::vector<std::string> m_folders;
    mutable Slot m_video, m_models, m_diagrams, m_knots;
};

} // namespace vorla
