#include "mesh/mesh_files.h"

#include "io/file_extension.h"
#include "mesh/gltf_file.h"
#include "mesh/threemf_file.h"
#include "scene/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vorla {

namespace {

void PutFloat(std::uint8_t*& at, float value) {
    static_assert(std::endian::native == std::endian::little, "STL is little-endian");
    std::memcpy(at, &value, 4);
    at += 4;
}

} // namespace

std::vector<std::uint8_t> EncodeStl(const TubeMesh& mesh) {
    std::vector<std::uint8_t> bytes(84 + 50 * mesh.triangles.size());
    const char header[80] = "Vorla 3D tube model, millimetres";
    std::memcpy(bytes.data(), header, sizeof header);
    const std::uint32_t count = std::uint32_t(mesh.triangles.size());
    std::memcpy(bytes.data() + 80, &count, 4);
    std::uint8_t* at = bytes.data() + 84;
    for (const auto& tri : mesh.triangles) {
        const auto& a = mesh.positions[tri[0]];
        const auto& b = mesh.positions[tri[1]];
        const auto& c = mesh.positions[tri[2]];
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                      u[0] * v[1] - u[1] * v[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
        for (float x : n)
            PutFloat(at, x * inverse);
        for (const auto* corner : {&a, &b, &c})
            for (float x : *corner)
                PutFloat(at, x);
        *at++ = 0; // attribute byte count: 0
        *at++ = 0;
    }
    return bytes;
}

std::string EncodeObj(const TubeMesh& mesh) {
    // to_chars: the same text whatever the process locale (the window program
    // runs under the user's, where a decimal comma would break the file).
    std::string text = "# Vorla 3D tube model, millimetres\n";
    text.reserve(mesh.positions.size() * 80 + mesh.triangles.size() * 40);
    char number[32];
    const auto put = [&](float value, int digits) {
        const auto result = std::to_chars(number, number + sizeof number, value,
                                          std::chars_format::general, digits);
        text.append(number, result.ptr);
    };
    const auto putLine = [&](const char* tag, const std::array<float, 3>& v, int digits) {
        text += tag;
        for (float x : v) {
            text += ' ';
            put(x, digits);
        }
    };
    const bool coloured = mesh.colours.size() == mesh.positions.size();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        putLine("v", mesh.positions[i], 6);
        if (coloured)
            for (float c : mesh.colours[i]) {
                text += ' ';
                put(c, 4);
            }
        text += '\n';
    }
    for (const auto& n : mesh.normals) {
        putLine("vn", n, 5);
        text += '\n';
    }
    for (const auto& tri : mesh.triangles) {
        text += 'f';
        for (std::uint32_t v : tri) {
            const std::string index = std::to_string(v + 1);
            text += ' ' + index + "//" + index;
        }
        text += '\n';
    }
    return text;
}

Status CheckMeshNumbers(const TubeMesh& mesh) {
    const auto finite = [](const std::array<float, 3>& v) {
        return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
    };
    const std::pair<const std::vector<std::array<float, 3>>*, const char*> parts[] = {
        {&mesh.positions, "position"}, {&mesh.normals, "normal"}, {&mesh.colours, "colour"}};
    for (const auto& [values, name] : parts)
        for (std::size_t i = 0; i < values->size(); ++i)
            if (!finite((*values)[i])) {
                const auto& v = (*values)[i];
                return Status::Failure("vertex " + std::to_string(i) + " has the " + name + " (" +
                                       GeneralText(v[0]) + ", " + GeneralText(v[1]) + ", " +
                                       GeneralText(v[2]) + "), not a number");
            }
    for (const auto& triangle : mesh.triangles)
        for (std::uint32_t corner : triangle)
            if (corner >= mesh.positions.size())
                return Status::Failure("a triangle names vertex " + std::to_string(corner) +
                                       " of " + std::to_string(mesh.positions.size()));
    return {};
}

Result<std::vector<std::uint8_t>> EncodeMeshFile(const std::string& path, const TubeMesh& mesh,
                                                 const CentreLine* gltfLine) {
    // The last check before anything is written: a slicer given a NaN or a
    // dangling corner crashes or prints nonsense.
    if (const Status numbers = CheckMeshNumbers(mesh); !numbers)
        return Status::Failure("no model written: " + numbers.error);
    const std::string extension = LowerExtension(path);
    if (extension == ".stl")
        return EncodeStl(mesh);
    if (extension == ".obj") {
        const std::string text = EncodeObj(mesh);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    if (extension == ".glb" || extension == ".gltf")
        return EncodeGltf(mesh, extension == ".glb", gltfLine);
    if (extension == ".3mf")
        return EncodeThreeMf(mesh);
    return Status::Failure("the file name must end in .stl, .obj, .glb, .gltf or .3mf");
}

Status WriteMeshFile(const std::string& path, const TubeMesh& mesh, const CentreLine* gltfLine) {
    const Result<std::vector<std::uint8_t>> bytes = EncodeMeshFile(path, mesh, gltfLine);
    if (!bytes)
        return bytes.status();
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(*bytes)});
}

} // namespace vorla
