#pragma once

#include "scene/status.h"

#include <memory>
#include <string>
#include <vector>

namespace vorla {

// A shared object opened at first use, so that a program loads the libraries
// behind one of its parts only when that part is used. A module exports one
// C function, `entry`, that gives its table of functions. The code stays
// mapped after the last handle goes (RTLD_NODELETE): objects a module made
// may outlive it.
class LoadableModule {
public:
    // The first `fileName` found in `folders`, in order; a failure names
    // the file and every folder looked in, or says why it did not load.
    static Result<LoadableModule> Open(const std::string& fileName,
                                       const std::vector<std::string>& folders,
                                       const std::string& entry);

    // What the entry gave.
    const void* table() const { return m_table; }
    const std::string& path() const { return m_path; }

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> m_handle;
    const void* m_table = nullptr;
    std::string m_path;
};

// Where a program's modules are looked for: the folder `override` alone
// when it is not empty (the VORLA3D_MODULE_DIR variable), else beside the
// program and then `installed`.
std::vector<std::string> ModuleFolders(const std::string& override, const std::string& installed);

} // namespace vorla
