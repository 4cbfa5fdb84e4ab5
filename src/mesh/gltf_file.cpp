#include "mesh/gltf_file.h"

// tinygltf in this file only; it reads and writes no pictures here.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace vorla {

namespace {

// Appends `values` to the buffer, 4-byte aligned, as a new buffer view.
template <typename T>
int AddView(tinygltf::Model& model, const std::vector<T>& values, int target) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    data.resize((data.size() + 3) & ~std::size_t(3), 0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    model.bufferViews.push_back(view);
    return int(model.bufferViews.size() - 1);
}

int AddVectors(tinygltf::Model& model, std::vector<std::array<float, 3>> values, double scale,
               bool bounds) {
    for (std::array<float, 3>& v : values)
        for (float& c : v)
            c = float(c * scale);
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(model, values, TINYGLTF_TARGET_ARRAY_BUFFER);
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = TINYGLTF_TYPE_VEC3;
    accessor.count = values.size();
    if (bounds && !values.empty()) {
        // Positions must carry their bounds.
        accessor.minValues = {values[0][0], values[0][1], values[0][2]};
        accessor.maxValues = accessor.minValues;
        for (const std::array<float, 3>& v : values)
            for (std::size_t i = 0; i < 3; ++i) {
                accessor.minValues[i] = std::min(accessor.minValues[i], double(v[i]));
                accessor.maxValues[i] = std::max(accessor.maxValues[i], double(v[i]));
            }
    }
    model.accessors.push_back(accessor);
    return int(model.accessors.size() - 1);
}

} // namespace

std::vector<std::uint8_t> EncodeGltf(const TubeMesh& mesh, bool binary, const CentreLine* line) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Vorla 3D";
    model.buffers.resize(1);

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddVectors(model, mesh.positions, 0.001, true);
    primitive.attributes["NORMAL"] = AddVectors(model, mesh.normals, 1.0, false);
    if (!mesh.colours.empty())
        primitive.attributes["COLOR_0"] = AddVectors(model, mesh.colours, 1.0, false);
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.triangles.size() * 3);
    for (const std::array<std::uint32_t, 3>& t : mesh.triangles)
        indices.insert(indices.end(), t.begin(), t.end());
    tinygltf::Accessor index;
    index.bufferView = AddView(model, indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    index.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    index.type = TINYGLTF_TYPE_SCALAR;
    index.count = indices.size();
    model.accessors.push_back(index);
    primitive.indices = int(model.accessors.size() - 1);
    model.buffers[0].data.resize((model.buffers[0].data.size() + 3) & ~std::size_t(3), 0);

    // White and matt, so that the vertex colours show as they are.
    tinygltf::Material material;
    material.name = "tube";
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.6;
    model.materials.push_back(material);
    primitive.material = 0;

    tinygltf::Mesh tube;
    tube.name = "knot";
    tube.primitives.push_back(primitive);
    if (line && line->points.size() >= 2) {
        std::vector<std::array<float, 3>> points;
        for (const Point3& p : line->points)
            points.push_back({float(p[0]), float(p[1]), float(p[2])});
        tinygltf::Primitive curve;
        curve.mode = line->closed ? TINYGLTF_MODE_LINE_LOOP : TINYGLTF_MODE_LINE_STRIP;
        curve.attributes["POSITION"] = AddVectors(model, points, 0.001, true);
        if (line->colours.size() == line->points.size())
            curve.attributes["COLOR_0"] = AddVectors(model, line->colours, 1.0, false);
        curve.material = 0;
        tube.primitives.push_back(curve);
    }
    model.meshes.push_back(tube);
    tinygltf::Node node;
    node.mesh = 0;
    node.name = "knot";
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    writer.WriteGltfSceneToStream(&model, out, !binary, binary);
    const std::string bytes = out.str();
    return {bytes.begin(), bytes.end()};
}

} // namespace vorla
