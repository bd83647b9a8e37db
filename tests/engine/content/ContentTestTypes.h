/*
 * Defines the types the content tests load and registers them with the engine under the names that
 * "$type" uses in the files. Tuning covers the field kinds an asset can hold, and Hinge covers
 * references between the objects of a template. Two fixtures redirect the content root, one to the
 * checked-in files and one to a new folder for each test. Both register the types before a test
 * loads anything, and both empty the asset cache before the root goes back to its default.
 */
#pragma once
// Authored types used by the content tests, and a content root pointed at
// the fixture folder or at a temporary one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"

namespace ContentTest {

// The values leave a gap after Pear, so an enumerator's position in the list cannot stand in for
// its number: Plum is third but has the value 5.
enum class Fruit : int { Apple = 0, Pear = 1, Plum = 5 };

// A plain struct with no asset base. It is read as a value inside another object, and loading it
// by path is an error that the failure tests expect.
struct Record {
    int m_count = 0;
    std::string m_label;
};

// Written inline in the asset that holds it. Since fields hold it by pointer, the "$type" of each
// entry can pick a derived class such as Circle.
class Shape : public Engine::ContentObject {
public:
    float m_size = 0;
};

class Circle : public Shape {
public:
    float m_radius = 0;
};

class Tuning : public Engine::DataAsset {
public:
    int m_int = 0;
    // The narrow type is deliberate: a whole number that fits an int can still be out of range
    // here, which a failure test relies on.
    int8_t m_small = 0;
    float m_speed = 0;
    bool m_flag = false;
    std::string m_name;
    Fruit m_fruit = Fruit::Apple;
    // The same enum as m_fruit, but the fixture file gives it as a number, so both spellings are
    // covered.
    Fruit m_fruitByNumber = Fruit::Apple;
    std::vector<int> m_list;
    // Stored in the file as two parallel lists, keys and values, which must have the same length.
    std::map<Fruit, std::string> m_names;
    Record m_record;
    std::vector<Record> m_records;
    std::vector<std::shared_ptr<Shape>> m_shapes;
    std::shared_ptr<Tuning> m_other;
    // Typed as the base class, so it accepts a reference to any data asset, while m_other insists
    // on a Tuning.
    std::shared_ptr<Engine::DataAsset> m_any;
};

class OtherAsset : public Engine::DataAsset {
public:
    int m_value = 0;
};

// A component with every kind of local reference; it notes in Awake whether
// its partner is in its own tree (references re-pointed before hooks run).
class Hinge : public Engine::Cloneable<Hinge> {
public:
    float m_strength = 0;
    Hinge* m_partner = nullptr;
    Engine::Ref<Engine::GameObject> m_target;
    Engine::Transform* m_anchor = nullptr;
    std::shared_ptr<Tuning> m_tuning;
    std::vector<Engine::Ref<Hinge>> m_all;
    bool awake = false;
    bool partnerInOwnTreeAtAwake = false;

    void Awake() override {
        awake = true;
        // Two objects are in the same tree when their topmost transforms are equal. A partner that
        // still pointed into the template would have another root and leave the flag false, as
        // does having no partner.
        if (m_partner) partnerInOwnTreeAtAwake = m_partner->transform()->root() == transform()->root();
    }
};

// Called from every SetUp, so registering the same type again has to be harmless. A field that is
// missing from these lists is treated as an unknown member when a file names it.
inline void RegisterTypes() {
    Engine::ContentEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}});
    Engine::ContentType<Record>("TestRecord").Field("m_count", &Record::m_count).Field("m_label", &Record::m_label);
    Engine::ContentType<Shape>("TestShape").Field("m_size", &Shape::m_size);
    Engine::ContentType<Circle>("TestCircle").Base<Shape>().Field("m_radius", &Circle::m_radius);
    Engine::ContentType<OtherAsset>("TestOtherAsset").Field("m_value", &OtherAsset::m_value);
    Engine::ContentType<Tuning>("TestTuning")
        .Field("m_int", &Tuning::m_int)
        .Field("m_small", &Tuning::m_small)
        .Field("m_speed", &Tuning::m_speed)
        .Field("m_flag", &Tuning::m_flag)
        .Field("m_name", &Tuning::m_name)
        .Field("m_fruit", &Tuning::m_fruit)
        .Field("m_fruitByNumber", &Tuning::m_fruitByNumber)
        .Field("m_list", &Tuning::m_list)
        .Field("m_names", &Tuning::m_names)
        .Field("m_record", &Tuning::m_record)
        .Field("m_records", &Tuning::m_records)
        .Field("m_shapes", &Tuning::m_shapes)
        .Field("m_other", &Tuning::m_other)
        .Field("m_any", &Tuning::m_any);
    Engine::ContentType<Hinge>("TestHinge")
        .Field("m_strength", &Hinge::m_strength)
        .Field("m_partner", &Hinge::m_partner)
        .Field("m_target", &Hinge::m_target)
        .Field("m_anchor", &Hinge::m_anchor)
        .Field("m_tuning", &Hinge::m_tuning)
        .Field("m_all", &Hinge::m_all);
}

// Without the environment variable the path starts at the working directory, giving
// ./tests/fixtures/content, so the tests must then be run from the top of the source tree.
inline std::filesystem::path FixtureRoot() {
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "fixtures" / "content";
}

// Points the content root at the fixtures; every test starts with an empty cache.
class FixtureContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        Engine::ContentPaths::SetRootOverride(FixtureRoot());
    }
    void TearDown() override {
        // Cached assets are found by their path relative to the root. Left in place, "Good/Other"
        // from one root could answer a load meant for another.
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
    }
};

// A fresh temporary content root the test writes files into.
class TempContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // mkdtemp replaces the six X characters inside the buffer it is given. It therefore needs
        // a writable string, and pattern holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Engine::ContentPaths::SetRootOverride(m_root);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(m_root);
    }
    // Takes a file name with its extension, relative to the Resources folder, and creates missing
    // folders on the way. The stream is a temporary that closes at the end of the statement, so a
    // load on the next line sees the complete file. Binary mode keeps line endings as given.
    void Write(const std::string& resourceFile, const std::string& text) {
        std::filesystem::path p = m_root / "Resources" / resourceFile;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path m_root;
};

}  // namespace ContentTest
