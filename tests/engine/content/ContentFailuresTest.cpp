// Every broken content file gives one clear error naming the file, and the
// load answers null.
#include <gtest/gtest.h>

#include <cctype>

#include "ContentTestTypes.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

// One row of the table: the path to load, the message expected for it and the type to load it as.
// Rows that leave out asTemplate are loaded as Tuning.
struct BrokenCase {
    const char* path;
    const char* error;  // a part of the logged error
    bool asTemplate = false;
};

// Each row becomes its own test. The expected text often includes the place inside the file, such
// as m_shapes[0], so a change to how the reader words its locations shows up here. In the range
// row, 300 does not fit the int8_t field m_small, whose largest value is 127. "Good/../../Outside"
// enters one folder and climbs two, ending above the root. Add new rows at the end: the row index
// is part of the test name, so inserting one earlier renames all the tests after it.
const BrokenCase kBroken[] = {
    {"Broken/Missing", "Content 'Broken/Missing' is missing: no file Resources/Broken/Missing.json"},
    {"Broken/BadJson", "Content 'Broken/BadJson': Resources/Broken/BadJson.json is not valid JSON: line 3, column 14"},
    {"Broken/UnknownType", "Content 'Broken/UnknownType': \"$type\" 'NoSuchType' is not a registered type"},
    {"Broken/NoType", "Content 'Broken/NoType': Resources/Broken/NoType.json has no \"$type\""},
    {"Broken/NotObject", "has no \"$type\""},
    {"Broken/NotAnAsset", "'TestRecord' cannot be loaded by path"},
    {"Broken/UnresolvedRef",
     "Content 'Broken/UnresolvedRef': m_other: reference 'Broken/Gone' does not resolve: it is missing"},
    {"Broken/RefLeavesRoot", "Content path '../Outside' is refused: it leaves the content root"},
    {"Broken/RefWrongType", "Content 'Broken/RefWrongType': m_other: 'Good/Plain' is not a TestTuning"},
    {"Broken/InlineUnknownType", "m_shapes[0]: \"$type\" 'TestTriangle' is not a registered type"},
    {"Broken/InlineWrongType", "m_shapes[0]: 'TestTuning' is not a TestShape"},
    {"Broken/WrongKind", "m_int: expected a whole number, found a string"},
    {"Broken/OutOfRange", "m_small: 300 is out of range"},
    {"Broken/UnknownEnumName", "m_fruit: 'Banana' is not a value of Fruit"},
    {"Broken/DictionaryLengths", "m_names: the dictionary's key and value lists differ in length"},
    {"Broken/CycleA", "Content 'Broken/CycleA' is part of a reference cycle"},
    {"../Outside", "Content path '../Outside' is refused: it leaves the content root"},
    {"Good/../../Outside", "is refused: it leaves the content root"},
    {"/etc/hostname", "Content path '/etc/hostname' is refused: it leaves the content root"},
    {"Good\\Other", "is refused"},
    {"", "Content path '' is refused: the path is empty"},
    {"Broken/TemplateUnknownComponent", "root(X).components[0]: \"$type\" 'TestNoSuchComponent' is not a registered type",
     true},
    {"Broken/TemplateBadLocal",
     "root(X).components[0].m_partner: local reference 99 names no object or component of this template", true},
    {"Broken/TemplateLocalWrongType", "root(X).components[0].m_partner: 'X' is not a TestHinge", true},
    {"Broken/TemplateNotComponent", "root(X).components[0]: 'TestTuning' is not a component", true},
    {"Broken/TemplateNoRoot", "Content 'Broken/TemplateNoRoot': a template needs a \"root\" object", true},
};

// Joins the fixture content root and its cache clean-up with the table parameter, so each row
// starts without assets left by another.
class ContentFailures : public FixtureContent, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ContentFailures, LogsAnErrorAndAnswersNull) {
    const BrokenCase& c = GetParam();
    // The capture has to exist before the load, or the messages would be missed.
    Engine::ScopedLogCapture log;
    if (c.asTemplate) EXPECT_EQ(Engine::Resources::Load<Engine::Template>(c.path), nullptr);
    else EXPECT_EQ(Engine::Resources::Load<Tuning>(c.path), nullptr);
    // This is a lower bound, so a load that reports more than one error still passes. The next
    // check decides whether the right one is among them.
    EXPECT_GE(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find(c.error), std::string::npos) << log.Text();
    // A failed load must leave no entry behind, otherwise a later load of the same path could be
    // answered from the cache without reading the file.
    EXPECT_FALSE(Engine::Resources::IsCached(c.path));
}

// Names from the fixture path, so test names are the same in every process.
INSTANTIATE_TEST_SUITE_P(BrokenFiles, ContentFailures, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // everything else in the path is dropped. "../Outside" at index 16
                             // becomes Outside_16, and the empty path at index 20 becomes
                             // EmptyPath_20. The index keeps names apart when two paths shrink to
                             // the same letters. The cast to unsigned char matters because isalnum
                             // is undefined for negative char values.
                             std::string name;
                             for (char ch : std::string(info.param.path))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name.push_back(ch);
                             return (name.empty() ? "EmptyPath" : name) + "_" + std::to_string(info.index);
                         });

// Loads a sound asset straight after a failed one in the same test, so a failure that left the
// loader in a bad state would show.
TEST_F(FixtureContent, BrokenReferenceLeavesTheReferencingAssetAbsentButOthersLoad) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Tuning>("Broken/UnresolvedRef"), nullptr);
    EXPECT_NE(Engine::Resources::Load<Tuning>("Good/Other"), nullptr);
}

}  // namespace
}  // namespace ContentTest
