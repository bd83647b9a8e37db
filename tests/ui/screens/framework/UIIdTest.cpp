// Screen ids: equality, the hash the saved lookups key by, and the game's
// vocabulary converting byte for byte, names or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>

#include "base/Format.h"
#include "ui/screens/framework/ModalType.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace {

using Mirel::UI::Data::DeactivateMode;
using Mirel::UI::Data::UIId;
using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

// The hash is the offset -1939223833 plus the byte: id 9 gives -1939223824 and id 255 gives
// -1939223578. Changing the offset or the formula would put ids at odds with lookups already
// saved.
TEST(UIId, HashIsTheByteOverAFixedOffset) {
    struct Case {
        uint8_t id;
        int32_t hash;
    };
    const Case cases[] = {{0, -1939223833}, {1, -1939223832}, {9, -1939223824}, {255, -1939223578}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(UIId(c.id).GetHashCode(), c.hash);
    }
    // All 256 ids have to stay separate in the set, which would shrink if two of them compared
    // equal.
    std::unordered_set<UIId> seen;
    for (int id = 0; id < 256; ++id) seen.insert(UIId(static_cast<uint8_t>(id)));
    EXPECT_EQ(seen.size(), 256u);
}

TEST(UIId, EqualOnlyToAnIdOfTheSameByte) {
    EXPECT_TRUE(UIId(19) == UIId(19));
    EXPECT_FALSE(UIId(19) != UIId(19));
    EXPECT_TRUE(UIId(19) != UIId(18));
    EXPECT_TRUE(UIId(19).Equals(UIId(19)));
    EXPECT_FALSE(UIId(19).Equals(UIId(18)));
    // Equals looks at the type as well as the value, so a bare 19 is not equal to the id 19.
    EXPECT_FALSE(UIId(19).Equals(static_cast<uint8_t>(19)));
    EXPECT_FALSE(UIId(19).Equals(19));
    EXPECT_EQ(static_cast<uint8_t>(UIId(210)), 210);
}

TEST(VitrelUIId, EveryByteSurvivesTheRoundTrip) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto id = static_cast<VitrelUIId>(byte);
        const UIId converted = UIIdConverter::ToId(id);
        ASSERT_EQ(static_cast<int>(static_cast<uint8_t>(converted)), byte);
        ASSERT_EQ(UIIdConverter::ToEnum(converted), id);
    }
}

TEST(VitrelUIId, LogsPrintNamesAndNumbersForTheGaps) {
    EXPECT_EQ(Base::Format("{0}", VitrelUIId::PopupDarkBackground), "PopupDarkBackground");
    EXPECT_EQ(Base::Format("{0}", VitrelUIId::RateGamePopup), "RateGamePopup");
    // Byte 9 has no name in the enum, so it prints as its number.
    EXPECT_EQ(Base::Format("{0}", UIIdConverter::ToEnum(UIId(9))), "9");
    // Combined flags print as their names joined by a comma, while the empty set prints as None.
    EXPECT_EQ(Base::Format("{0}", DeactivateMode::Input | DeactivateMode::View), "Input, View");
    EXPECT_EQ(Base::Format("{0}", DeactivateMode::None), "None");
}

}  // namespace
