/*
 * PatchName gives baseq2 for an empty game directory, otherwise the setting itself.
 */
#include "launch/launchsettings.h"

#include <gtest/gtest.h>

TEST(PatchNameTest, EmptyGameDirIsBaseq2) {
    LaunchSettings s;
    EXPECT_EQ(PatchName(s), "baseq2");
    s.cboPatchName = "ctf";
    EXPECT_EQ(PatchName(s), "ctf");
}
