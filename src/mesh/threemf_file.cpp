#include "mesh/threemf_file.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vorla {

namespace {

using namespace NMR;

struct Released {
    void operator()(PLib3MFBase* object) const { lib3mf_release(object); }
};
using Handle = std::unique_ptr<PLib3MFBase, Released>;

// Takes an object lib3mf hands out into a handle that releases it, at the
// end of the statement that made it.
class Out {
public:
    explicit Out(Handle& handle) : m_handle(handle) {}
    ~Out() { m_handle.reset(m_raw); }
    operator PLib3MFBase**() { return &m_raw; }

private:
    Handle& m_handle;
    PLib3MFBase* m_raw = nullptr;
};

MODELMESHCOLOR_SRGB Srgb(const std::array<float, 3>& c) {
    const auto byte = [](float v) { return BYTE(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c[0]), byte(c[1]), byte(c[2]), 255};
}

} // namespace

Result<std::vector<std::uint8_t>> EncodeThreeMf(const TubeMesh& mesh) {
    const auto failed = [](const char* what) {
        return Status::Failure(std::string("lib3mf could not ") + what);
    };
    Handle model, object, writer, handler, item;
    if (lib3mf_createmodel(Out(model)) != LIB3MF_OK)
        return failed("make a model");
    if (lib3mf_model_setunit(model.get(), MODELUNIT_MILLIMETER) != LIB3MF_OK ||
        lib3mf_model_addmeshobject(model.get(), Out(object)) != LIB3MF_OK)
        return failed("add the mesh");
    lib3mf_object_setnameutf8(object.get(), "knot");

    std::vector<MODELMESHVERTEX> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        std::copy(mesh.positions[i].begin(), mesh.positions[i].end(), vertices[i].m_fPosition);
    std::vector<MODELMESHTRIANGLE> triangles(mesh.triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i)
        std::copy(mesh.triangles[i].begin(), mesh.triangles[i].end(), triangles[i].m_nIndices);
    if (lib3mf_meshobject_setgeometry(object.get(), vertices.data(), DWORD(vertices.size()),
                                      triangles.data(), DWORD(triangles.size())) != LIB3MF_OK)
        return failed("set the mesh's geometry");

    if (!mesh.colours.empty()) {
        if (lib3mf_meshobject_createpropertyhandler(object.get(), Out(handler)) != LIB3MF_OK)
            return failed("colour the mesh");
        std::vector<MODELMESH_TRIANGLECOLOR_SRGB> colours(triangles.size());
        for (std::size_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                colours[t].m_Colors[k] = Srgb(mesh.colours[mesh.triangles[t][std::size_t(k)]]);
        if (lib3mf_propertyhandler_setgradientcolorarray(handler.get(), colours.data()) !=
            LIB3MF_OK)
            return failed("colour the mesh");
        // A coloured object needs a colour of its own too: the first point's.
        Handle fallback;
        MODELMESHCOLOR_SRGB first = Srgb(mesh.colours[0]);
        // (Out hands the object over at the end of its statement: one call each.)
        if (lib3mf_object_createdefaultpropertyhandler(object.get(), Out(fallback)) != LIB3MF_OK)
            return failed("colour the mesh");
        if (lib3mf_defaultpropertyhandler_setcolor(fallback.get(), &first) != LIB3MF_OK)
            return failed("colour the mesh");
    }
    if (lib3mf_model_addbuilditem(model.get(), object.get(), nullptr, Out(item)) != LIB3MF_OK)
        return failed("add the mesh to the build");

    if (lib3mf_model_querywriter(model.get(), "3mf", Out(writer)) != LIB3MF_OK)
        return failed("make a 3MF writer");
    // The package is made in memory and written by us: lib3mf's own file
    // writer finishes the package in a destructor, where a full disk throws
    // and ends the program, leaving its temporary behind.
    const auto lastError = [&writer](const char* what) {
        DWORD code = 0;
        LPCSTR message = nullptr;
        lib3mf_getlasterror(writer.get(), &code, &message);
        return Status::Failure(std::string("lib3mf could not ") + what + ": " +
                               (message ? message : "error " + std::to_string(code)));
    };
    ULONG64 size = 0;
    if (lib3mf_writer_getstreamsize(writer.get(), &size) != LIB3MF_OK)
        return lastError("make the package");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (lib3mf_writer_writetobuffer(writer.get(), bytes.data(), size) != LIB3MF_OK)
        return lastError("make the package");
    return bytes;
}

} // namespace vorla
