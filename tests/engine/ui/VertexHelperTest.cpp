/*
 * Checks how VertexHelper builds vertices and indices and hands them to meshes and a
 * CanvasRenderer, and how Text is measured and drawn. The label tests measure through
 * LayoutUtility first, then run a frame before counting the renderer's vertices, four for each
 * drawn glyph.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "base/Exceptions.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/text/Font.h"
#include "engine/ui/VertexHelper.h"

using namespace UITest;
using Engine::CanvasMesh;
using Engine::UIVertex;
using Engine::VertexHelper;

TEST(VertexHelper, StreamsQuadsAndMeshes) {
    VertexHelper vh;
    UIVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i].position = {static_cast<float>(i), 0, 0};
    vh.AddUIVertexQuad(quad);
    // Stream indices count from the stream's own first vertex: the quad's four vertices come
    // before it, so 0, 1, 2 are stored as 4, 5, 6.
    vh.AddUIVertexStream(std::span<const UIVertex>(quad, 3), std::vector<int>{0, 1, 2});
    EXPECT_EQ(vh.currentVertCount(), 7);
    EXPECT_EQ(std::vector<int>(vh.indices().begin(), vh.indices().end()), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6}));
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 9u);
    // The stream holds one vertex per index, not per distinct vertex: entry 4 follows index 3, the
    // quad's last corner at x = 3.
    EXPECT_EQ(stream[4].position, Engine::Vector3(3, 0, 0));

    // Through an engine mesh and back into a renderer.
    Engine::Mesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 7);
    Engine::Application app;
    auto* cr = Engine::GameObject::Create("r")->AddComponent<Engine::CanvasRenderer>();
    cr->SetMesh(mesh);
    EXPECT_EQ(cr->mesh().vertices.size(), 7u);
    EXPECT_EQ(cr->mesh().subMeshes.at(0).size(), 9u);
}

TEST(VertexHelper, RefusesMeshesItCannotIndex) {
    VertexHelper vh;
    // Exactly kMaxVertices is already too many, so a mesh must stay below that count.
    for (int i = 0; i < CanvasMesh::kMaxVertices; ++i) vh.AddVert({0, 0, 0}, Engine::Color32::white(), {0, 0});
    CanvasMesh mesh;
    EXPECT_THROW(vh.FillMesh(mesh), Base::ArgumentException);

    VertexHelper bad;
    bad.AddVert({0, 0, 0}, Engine::Color32::white(), {0, 0});
    // With one vertex, index 5 is out of range. Unlike the vertex limit, this does not throw: one
    // error is logged and the mesh ends up empty.
    bad.AddTriangle(0, 0, 5);
    Engine::ScopedLogCapture capture;
    bad.FillMesh(mesh);
    EXPECT_TRUE(mesh.empty());
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1);
}

TEST_F(UIScene, DebugLabelsWithoutAUsableFontSizeLikeMonospaceText) {
    Engine::ScopedLogCapture capture;  // the font reports its missing file
    auto missing = Engine::Font::CreateDynamicFont("Missing", {{"/nonexistent/font.ttf", "", "", "", {}}});
    Engine::GameObject* go = MakeRect("label", root(), {0, 0, 200, 100});
    auto* text = go->AddComponent<Engine::Text>();
    text->SetFont(missing);
    text->SetFontSize(10);
    text->SetText("ab c\nde");
    // The longest line, "ab c", sets the width, and its space counts as a column although it gets
    // no quad.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(Rt(go)), 24.0f);   // 4 columns of 6
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(Rt(go)), 20.0f);  // 2 lines of 10
    Frames(1);
    EXPECT_EQ(text->canvasRenderer()->mesh().vertices.size(), 5u * 4u);  // the space draws nothing
}

TEST_F(UIScene, DebugLabelsSizeByTheirGlyphs) {
    Engine::GameObject* go = MakeRect("label", root(), {0, 0, 200, 100});
    auto* text = go->AddComponent<Engine::Text>();
    text->SetFontSize(20);
    text->SetText("III");
    const float narrow = Engine::LayoutUtility::GetPreferredWidth(Rt(go));
    text->SetText("WWW");
    const float wide = Engine::LayoutUtility::GetPreferredWidth(Rt(go));
    EXPECT_GT(narrow, 0.0f);
    // Monospace sizing would give both strings the same width, so the gap shows that the glyphs'
    // own widths are used.
    EXPECT_GT(wide, narrow * 1.5f);
    text->SetText("W\nW");
    // Lines do not add up in width: the widest is a single W, a third of "WWW".
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(Rt(go)), wide / 3.0f);
    EXPECT_GT(Engine::LayoutUtility::GetPreferredHeight(Rt(go)), 2.0f * 20.0f);  // two lines of the font's height
    Frames(1);
    EXPECT_EQ(text->canvasRenderer()->mesh().vertices.size(), 2u * 4u);
}
