// The "$type" JSON form of the saved documents, written and read back.
#include "platform/saving/SerializerJson.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "platform/saving/ControlsData.h"
#include "platform/saving/SavingTestSupport.h"
#include "platform/saving/SettingsData.h"
#include "platform/saving/TutorialDocument.h"

namespace Vitrel::Saving {
namespace {

using Tests::FreshSettings;
constexpr const char* TutorialType =
    "Vitrel.Std.Dictionary`2[[Vitrel.Std.String, Vitrel.Std],[Vitrel.Std.Boolean, Vitrel.Std]], Vitrel.Std";

// Records of a small hierarchy, for the "$type" checks: a shape and a
// circle derived from it.
struct Shape {
    virtual ~Shape() = default;
    int32_t sides = 0;
};
struct Circle : Shape {
    float radius = 2.0f;
};

class SerializerJsonTest : public Tests::SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        RegisterRecord<Shape>("Vitrel.Tests.Shape", GameModule, {Field<&Shape::sides>("sides")});
        RegisterRecord<Circle, Shape>("Vitrel.Tests.Circle", GameModule, {Field<&Circle::radius>("radius")});
    }
    Gameplay::SerializerJson serializer;
};

TEST_F(SerializerJsonTest, AFreshSettingsDocumentIsItsTypeThenItsFieldsInOrder) {
    EXPECT_EQ(serializer.Serialize(SettingsData()), FreshSettings);
}

TEST_F(SerializerJsonTest, TheIndentedFormHasTheSameMembersTwoSpacesDeep) {
    SettingsData settings;
    settings.SetMusicVolume(0.25f);
    EXPECT_EQ(serializer.SerializeIndented(settings),
              "{\n"
              "  \"$type\": \"Vitrel.Saving.SettingsData, Vitrel.Game\",\n"
              "  \"_sfxMute\": false,\n"
              "  \"_sfxVolume\": 1.0,\n"
              "  \"_musicMute\": false,\n"
              "  \"_musicVolume\": 0.25,\n"
              "  \"_language\": 0\n"
              "}");
}

TEST_F(SerializerJsonTest, FloatsTakeTheirShortestTextWithAtLeastOneDecimal) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1.0"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {0.0f, "0.0"}, {-2.0f, "-2.0"},
        {1e-5f, "1.0E-5"}, {3.4028235e38f, "3.4028235E+38"}, {1.7f, "1.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsData settings;
        settings.SetSFXVolume(c.value);
        const std::string text = serializer.Serialize(settings);
        EXPECT_NE(text.find(std::string("\"_sfxVolume\":") + c.text + ","), std::string::npos) << text;
        EXPECT_EQ(serializer.Deserialize<SettingsData>(text)->SFXVolume(), c.value);
    }
}

TEST_F(SerializerJsonTest, AWholeNumberReadsAsTheSameFloatWithOrWithoutItsDecimal) {
    for (const char* volume : {"1", "1.0"}) {
        SCOPED_TRACE(volume);
        const std::string text =
            std::string(R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_sfxVolume":0,"_musicVolume":)") +
            volume + "}";
        auto settings = serializer.Deserialize<SettingsData>(text);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->MusicVolume(), 1.0f);
        EXPECT_EQ(settings->SFXVolume(), 0.0f);
    }
}

TEST_F(SerializerJsonTest, MissingMembersKeepTheConstructorValuesAndUnknownOnesAreSkipped) {
    auto controls = serializer.Deserialize<ControlsData>(
        R"({"$type":"Vitrel.Saving.ControlsData, Vitrel.Game","ControllerVibration":3,"_hideJoysticks":true,"later":[1,{"a":2}]})");
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->HideJoysticks());
    EXPECT_EQ(controls->ControllerVibration(), 1) << "properties are never read under their own names";
    EXPECT_EQ(controls->TouchSpeed(), 1.0f);
}

TEST_F(SerializerJsonTest, TheTextNullGivesNoDocument) {
    EXPECT_EQ(serializer.Deserialize<SettingsData>("null"), nullptr);
    EXPECT_EQ(serializer.Deserialize<SettingsData>(" null\n"), nullptr);
}

TEST_F(SerializerJsonTest, TextThatDoesNotFitIsRefused) {
    const char* cases[] = {
        "not json",
        "",
        "[1,2]",
        R"({"$type":"Vitrel.Saving.Unknown, Vitrel.Game","_sfxMute":true})",
        R"({"$type":"Vitrel.Saving.ControlsData, Vitrel.Game"})",  // not a settings document
        R"({"$type":"Vitrel.Saving.SettingsData, Other.Module"})",
        R"({"$type":7})",
        R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_sfxMute":"yes"})",
        R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_language":2.5})",
        R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_language":3000000000})",
        R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_sfxVolume":1e300})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(serializer.Deserialize<SettingsData>(text), Base::FormatException);
    }
}

TEST_F(SerializerJsonTest, ATypeIsReadAsItselfOrAsABaseItDerivesFrom) {
    Circle circle;
    circle.sides = 1;
    circle.radius = 0.5f;
    const std::string text = serializer.Serialize(circle);
    EXPECT_EQ(text, R"({"$type":"Vitrel.Tests.Circle, Vitrel.Game","sides":1,"radius":0.5})");

    std::unique_ptr<Shape> shape = serializer.Deserialize<Shape>(text);
    auto* read = dynamic_cast<Circle*>(shape.get());
    ASSERT_NE(read, nullptr) << "the circle is built, not a plain shape";
    EXPECT_EQ(read->sides, 1);
    EXPECT_EQ(read->radius, 0.5f);

    EXPECT_THROW(serializer.Deserialize<Circle>(R"({"$type":"Vitrel.Tests.Shape, Vitrel.Game"})"),
                 Base::FormatException);
    EXPECT_THROW(serializer.Deserialize<Shape>(FreshSettings), Base::FormatException);
}

TEST_F(SerializerJsonTest, ATutorialDictionaryNamesItsTypeAndRoundTrips) {
    const TutorialDocument tutorial{{"Launch", true}, {"Shield", false}, {"odd \"id\"\n", true}};
    const std::string text = serializer.Serialize(tutorial);
    EXPECT_EQ(text, std::string(R"({"$type":")") + TutorialType +
                        R"(","Launch":true,"Shield":false,"odd \"id\"\n":true})");
    auto read = serializer.Deserialize<TutorialDocument>(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, tutorial);

    EXPECT_EQ(*serializer.Deserialize<TutorialDocument>(std::string(R"({"$type":")") + TutorialType + "\"}"),
              TutorialDocument());
    EXPECT_THROW(serializer.Deserialize<TutorialDocument>(FreshSettings), Base::FormatException);
    EXPECT_THROW(serializer.Deserialize<TutorialDocument>(R"({"a":1})"), Base::FormatException);
}

}  // namespace
}  // namespace Vitrel::Saving
