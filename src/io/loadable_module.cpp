#include "io/loadable_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace vorla {

void LoadableModule::Closer::operator()(void* handle) const {
    dlclose(handle);
}

Result<LoadableModule> LoadableModule::Open(const std::string& fileName,
                                            const std::vector<std::string>& folders,
                                            const std::string& entry) {
    std::string lookedIn;
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / fileName;
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) {
            lookedIn += (lookedIn.empty() ? "" : ", ") + folder;
            continue;
        }
        LoadableModule module;
        module.m_path = path.string();
        module.m_handle.reset(dlopen(module.m_path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
        if (!module.m_handle) {
            const char* why = dlerror();
            return Status::Failure("the module " + module.m_path +
                                   " does not load: " + (why ? why : "no reason given"));
        }
        using Entry = const void* (*)();
        const auto give = reinterpret_cast<Entry>(dlsym(module.m_handle.get(), entry.c_str()));
        if (!give)
            return Status::Failure("the module " + module.m_path + " has no " + entry +
                                   ": it is not this version's");
        module.m_table = give();
        return module;
    }
    return Status::Failure("the module " + fileName + " is missing (looked in " +
                           (lookedIn.empty() ? std::string("no folder") : lookedIn) + ")");
}

std::vector<std::string> ModuleFolders(const std::string& override, const std::string& installed) {
    if (!override.empty())
        return {override};
    std::vector<std::string> folders;
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed)
        folders.push_back(program.parent_path().string());
    folders.push_back(installed);
    return folders;
}

} // namespace vorla
