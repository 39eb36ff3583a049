#include "library/helpers/Helper.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace OrvHelper::Helpers;

TEST(Helper, VersionTextIsMajorMinorBuildRevision)
{
    EXPECT_EQ(Helper::VersionToString({1, 2, 3, 4}), "1.2.3.4");
    EXPECT_EQ(Helper::VersionToString({65535, 0, 10, 0}), "65535.0.10.0");
}

TEST(Helper, EqualsAsksTheComparerWhichIsRequired)
{
    const auto sameLength = [](const QString& a, const QString& b) { return a.size() == b.size(); };
    EXPECT_TRUE(Helper::Equals<QString>("abc", "xyz", sameLength));
    EXPECT_FALSE(Helper::Equals<QString>("abc", "xy", sameLength));
    EXPECT_THROW(Helper::Equals<QString>("a", "a", nullptr), platform::Error);
}
