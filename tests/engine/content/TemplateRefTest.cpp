// Templates named by the component on their root: what tables of screens,
// rows and cards hold.
#include "engine/content/TemplateRef.h"

#include <gtest/gtest.h>

#include <map>

#include "ContentTestTypes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Engine::TemplateRef;

// A component no fixture template carries.
class Lamp : public Engine::Cloneable<Lamp> {};

// Holds references both directly and as map values, so that both ways of reading them are covered.
class Catalogue : public Engine::DataAsset {
public:
    TemplateRef<Hinge> m_item;
    std::map<int, TemplateRef<Hinge>> m_byNumber;
};

class TemplateRefs : public TempContent {
protected:
    // Registers Lamp with no fields; its one use is as the wrong component on a template's root.
    void SetUp() override {
        TempContent::SetUp();
        Engine::ContentType<Lamp>("TestLamp");
        Engine::ContentType<Catalogue>("TestCatalogue")
            .Field("m_item", &Catalogue::m_item)
            .Field("m_byNumber", &Catalogue::m_byNumber);
        // The arm has two hinges. The root object has id 1, its own hinge has id 2 and the hinge
        // on the child Elbow has id 3. The root hinge names Elbow's hinge as partner and its own
        // object as target, so a copy has one local reference to a component further down and one
        // to a game object to re-point.
        Write("Parts/Arm.json", R"({"$type": "Template", "root": {"name": "Arm", "$id": 1,
            "components": [{"$type": "TestHinge", "$id": 2, "m_strength": 7, "m_partner": {"$local": 3},
                            "m_target": {"$local": 1}}],
            "children": [{"name": "Elbow", "components": [{"$type": "TestHinge", "$id": 3}]}]}})");
    }
};

TEST_F(TemplateRefs, AReferenceYieldsTheRootComponentAndInstancesAreRemappedCopies) {
    Engine::Application app;
    Write("Shelf.json", R"({"$type": "TestCatalogue", "m_item": {"$ref": "Parts/Arm"},
        "m_byNumber": {"keys": [4], "values": [{"$ref": "Parts/Arm"}]}})");
    auto shelf = Engine::Resources::Load<Catalogue>("Shelf");
    ASSERT_NE(shelf, nullptr);
    auto arm = Engine::Resources::Load<Engine::Template>("Parts/Arm");
    ASSERT_TRUE(shelf->m_item);
    // The reference leads to the component inside the loaded template itself, not to a copy. The
    // template asset is shared too, so both uses in the catalogue and the direct load agree.
    EXPECT_EQ(shelf->m_item.get(), arm->root()->GetComponent<Hinge>());
    EXPECT_EQ(shelf->m_item.asset(), arm);
    EXPECT_EQ(shelf->m_byNumber.at(4), shelf->m_item);
    // Loading does not run Awake on the template's components; it is the copy made below that
    // wakes.
    EXPECT_FALSE(shelf->m_item->awake);

    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Hinge* copy = shelf->m_item.Instantiate(parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shelf->m_item.get());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->m_strength, 7.0f);
    EXPECT_TRUE(copy->awake);
    // Local references point into the copy, not into the template.
    ASSERT_NE(copy->m_partner, nullptr);
    // Elbow is a child of the arm's root, so the partner's parent must be the transform of the
    // copy. If the reference still pointed into the template, this would be the template's root
    // transform.
    EXPECT_EQ(copy->m_partner->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->m_target.get(), copy->gameObject());

    // This overload takes a position and a rotation instead of a parent.
    Hinge* placed = shelf->m_item.Instantiate(Engine::Vector3(3, 4, 0), Engine::Quaternion::identity());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->position(), Engine::Vector3(3, 4, 0));
}

// A null reference is valid content: the catalogue still loads, the reference tests false, and
// instantiating it gives null rather than failing.
TEST_F(TemplateRefs, AnEmptyReferenceMakesNothing) {
    Engine::Application app;
    Write("Empty.json", R"({"$type": "TestCatalogue", "m_item": null})");
    auto shelf = Engine::Resources::Load<Catalogue>("Empty");
    ASSERT_NE(shelf, nullptr);
    EXPECT_FALSE(shelf->m_item);
    EXPECT_EQ(shelf->m_item.Instantiate(), nullptr);
}

// The value is a piece of raw JSON placed after "m_item", and error is the part of the log that
// must appear.
struct BadReference {
    const char* value;
    const char* error;
};

// Inherits the arm template as well, so the last case names a template that would be valid if it
// were written as a reference.
class TemplateRefFailures : public TemplateRefs, public ::testing::WithParamInterface<BadReference> {};

// All the helper files are written for every case, though each case uses one of them at most. What
// varies is the m_item value: {"$ref": "Extra/Gone"} names a file that is not written here, while
// the other two references load but turn out to be unsuitable. In each case the whole catalogue
// fails to load, so no asset with a silently empty reference comes back.
TEST_P(TemplateRefFailures, FailTheLoadNamingTheReference) {
    Write("Extra/Lamp.json", R"({"$type": "Template", "root": {"name": "L", "components": [{"$type": "TestLamp"}]}})");
    Write("Extra/Plain.json", R"({"$type": "TestOtherAsset", "m_value": 1})");
    Write("Bad.json", std::string(R"({"$type": "TestCatalogue", "m_item": )") + GetParam().value + "}");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Catalogue>("Bad"), nullptr);
    EXPECT_NE(log.Text().find(GetParam().error), std::string::npos) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateRefFailures,
    ::testing::Values(BadReference{R"({"$ref": "Extra/Lamp"})", "m_item: the root of 'Extra/Lamp' has no TestHinge"},
                      BadReference{R"({"$ref": "Extra/Plain"})", "m_item: 'Extra/Plain' is not a Template"},
                      BadReference{R"({"$ref": "Extra/Gone"})", "reference 'Extra/Gone' does not resolve"},
                      BadReference{R"("Parts/Arm")", "a template reference is null or {\"$ref\": path}"}));

}  // namespace
}  // namespace ContentTest
