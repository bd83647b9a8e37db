/*
 * Turns mesh definitions read from content into Mesh objects. Register binds the content fields
 * and has CheckMesh run after a read; mesh() then builds the Mesh on first request and keeps it.
 * The content reader for mesh members resolves a reference to a MeshAsset and hands out that kept
 * Mesh, which is how several members come to share one.
 */
#include "engine/render/MeshAsset.h"

#include <string>

#include "engine/content/ContentReader.h"
#include "engine/content/ContentType.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

std::shared_ptr<Mesh> MeshAsset::mesh() {
    // Once built, the mesh is returned as it is; later changes to the asset's lists do not reach
    // it.
    if (m_mesh) return m_mesh;
    m_mesh = Mesh::Create();
    m_mesh->SetName(name());
    // Vertices go first because SetTriangles refuses indices that do not address existing ones. It
    // also computes the bounds from them.
    m_mesh->SetVertices(vertices);
    m_mesh->SetUVs(0, uv);
    m_mesh->SetColors(colors);
    m_mesh->SetTriangles(triangles, 0);
    return m_mesh;
}

namespace {

// Checked when the file is read, so a broken mesh fails its own load
// instead of drawing nothing later.
void CheckMesh(MeshAsset& asset, ContentReader& reader) {
    const size_t n = asset.vertices.size();
    if (n > Mesh::kMaxVertices)
        reader.Error(std::to_string(n) + " vertices do not fit 16-bit indices (at most " +
                     std::to_string(Mesh::kMaxVertices) + ")");
    if (!asset.uv.empty() && asset.uv.size() != n)
        reader.Error("uv: " + std::to_string(asset.uv.size()) + " for " + std::to_string(n) + " vertices");
    if (!asset.colors.empty() && asset.colors.size() != n)
        reader.Error("colors: " + std::to_string(asset.colors.size()) + " for " + std::to_string(n) + " vertices");
    // Seven indices leave a remainder of 1, for example, and are reported. The checks do not
    // return early, so one read can report several problems.
    if (asset.triangles.size() % 3 != 0)
        reader.Error("triangles: " + std::to_string(asset.triangles.size()) + " indices are not whole triangles");
    for (int index : asset.triangles) {
        // The negative test comes first, since -1 cast to size_t would become a huge number.
        if (index < 0 || static_cast<size_t>(index) >= n) {
            reader.Error("triangles: index " + std::to_string(index) + " is outside the " + std::to_string(n) +
                         " vertices");
            // One bad index is enough; a wrong list could otherwise produce a message for each
            // entry.
            break;
        }
    }
}

}  // namespace

void MeshAsset::Register() {
    ContentType<MeshAsset>("Mesh")
        .Field("vertices", &MeshAsset::vertices)
        .Field("uv", &MeshAsset::uv)
        .Field("colors", &MeshAsset::colors)
        .Field("triangles", &MeshAsset::triangles)
        .AfterRead(CheckMesh);
    ContentType<MeshFilter>("MeshFilter").Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
}

void ContentValue<std::shared_ptr<Mesh>>::Read(const ContentNode& node, std::shared_ptr<Mesh>& value,
                                               ContentReader& reader) {
    bool isNull = false;
    auto* definition = ContentDetail::ReadAssetReference<MeshAsset>(node, reader, "mesh", "Mesh", isNull);
    // An explicit null clears the member. When there is neither null nor a definition, the member
    // keeps its earlier value.
    if (isNull) value.reset();
    else if (definition) value = definition->mesh();
}

}  // namespace Engine
