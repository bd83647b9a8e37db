/*
 * Checks that StartIndexAttribute builds its note from the given index, so 1 reads "(1-indexed)".
 */
#include "core/async/EditorAttributes.h"

#include <gtest/gtest.h>

namespace AsyncTests {
namespace {

using Corvane::Core::StartIndexAttribute;

TEST(EditorAttributes, StartIndexNotesTheBaseIndex) {
    EXPECT_EQ(StartIndexAttribute(1).Text, "(1-indexed)");
    EXPECT_EQ(StartIndexAttribute(0).Text, "(0-indexed)");
}

}  // namespace
}  // namespace AsyncTests
