// The information composite over a small hierarchy of views and nested
// composites, built in code.
#include "ui/framework/widgets/AInformationComposite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace {

using Engine::GameObject;

// Empty on purpose: the type alone decides whether a nested composite keeps its views from the one
// above it.
class SchemeComposite : public Corvane::UI::AInformationComposite<std::string> {};
// Another kind of composite of the same data: it claims no views.
class OtherComposite : public Corvane::UI::AInformationComposite<std::string> {};

// Keeps every value it is given in order, so a test can tell a view that was skipped from one that
// was fed twice.
class TextView : public Engine::Behaviour, public Corvane::UI::IInformationView<std::string> {
public:
    void Show(const std::string& data) override { shown.push_back(data); }
    GameObject* ViewGameObject() const override { return gameObject(); }
    std::vector<std::string> shown;
};

using Shown = std::vector<std::string>;

// Each view in the tree stands for one rule: on the composite's own object, on an inactive child,
// below a composite of the same type, and below one of another type.
class InformationCompositeTest : public ::testing::Test {
protected:
    // Root (scheme composite, view)
    //   Own (view, inactive)
    //   Nested (scheme composite)
    //     Inner (view)
    //   Other (other composite)
    //     Through (view)
    InformationCompositeTest() {
        GameObject* rootObject = GameObject::Create("Root");
        root = rootObject->AddComponent<SchemeComposite>();
        onRoot = rootObject->AddComponent<TextView>();
        GameObject* ownObject = GameObject::Create("Own", rootObject->transform());
        own = ownObject->AddComponent<TextView>();
        // Switched off before any composite has collected its views, so the collection itself has
        // to include inactive objects.
        ownObject->SetActive(false);
        GameObject* nestedObject = GameObject::Create("Nested", rootObject->transform());
        nested = nestedObject->AddComponent<SchemeComposite>();
        inner = GameObject::Create("Inner", nestedObject->transform())->AddComponent<TextView>();
        GameObject* otherObject = GameObject::Create("Other", rootObject->transform());
        otherObject->AddComponent<OtherComposite>();
        through = GameObject::Create("Through", otherObject->transform())->AddComponent<TextView>();
    }

    Engine::Application app;
    SchemeComposite* root = nullptr;
    SchemeComposite* nested = nullptr;
    TextView *onRoot = nullptr, *own = nullptr, *inner = nullptr, *through = nullptr;
};

TEST_F(InformationCompositeTest, ACompositeFeedsItsOwnViewsAndLeavesANestedOnesToIt) {
    // If the root also claimed the nested composite's view, Inner would hold "keys" and then
    // "pad"; it holds only "pad".
    root->Show("keys");
    nested->Show("pad");
    EXPECT_EQ(onRoot->shown, Shown{"keys"});
    EXPECT_EQ(own->shown, Shown{"keys"}) << "inactive views are fed too";
    EXPECT_EQ(through->shown, Shown{"keys"}) << "a composite of another type does not claim them";
    EXPECT_EQ(inner->shown, Shown{"pad"});

    std::vector<Corvane::UI::IInformationView<std::string>*> views;
    root->GetInformationViews(views);
    // The three are the views on Root, Own and Through. Inner belongs to the nested composite and
    // is not counted.
    EXPECT_EQ(views.size(), 3u);
}

TEST_F(InformationCompositeTest, ViewsAddedLaterJoinOnlyWhenTheChildrenAreCollectedAgain) {
    // The first Show collects the views and the second reuses that collection, so a view added in
    // between is missed. Passing true collects again before showing, which is why the late view
    // has "third" alone.
    root->Show("first");
    auto* late = GameObject::Create("Late", root->transform())->AddComponent<TextView>();
    root->Show("second");
    EXPECT_TRUE(late->shown.empty());
    root->Show("third", true);
    EXPECT_EQ(late->shown, Shown{"third"});
    EXPECT_EQ(onRoot->shown, (Shown{"first", "second", "third"}));
}

TEST_F(InformationCompositeTest, ACompositeWithoutViewsShowsNothing) {
    // This object stands outside the Root tree, so even a forced collection finds no view, and the
    // view on Root must stay untouched.
    auto* lonely = GameObject::Create("Lonely")->AddComponent<SchemeComposite>();
    EXPECT_NO_THROW(lonely->Show("x", true));
    EXPECT_TRUE(onRoot->shown.empty());
}

}  // namespace
