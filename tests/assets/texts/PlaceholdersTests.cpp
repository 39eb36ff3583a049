#include "Placeholders.h"

#include <gtest/gtest.h>

TEST(Placeholders, IndicesAreReadAndStrayBracesRefused)
{
    using Set = std::set<int>;
    struct Case {
        const char* text;
        std::optional<Set> placeholders;
    };
    const Case cases[] = {
        {"No values", Set{}},
        {"{0} of {1} apps converted", Set{0, 1}},
        {"{1} before {0}, {0} again", Set{0, 1}},
        {"{0} {{{1}}}", Set{0, 1}}, // the second value in braces
        {"{{0}} is shown as it stands", Set{}},
        {"{0", std::nullopt},
        {"a } alone", std::nullopt},
        {"{}", std::nullopt},
        {"{0:>4}", std::nullopt},
        {"{x}", std::nullopt},
        {"{-1}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeholdersOf(QString::fromUtf8(c.text)), c.placeholders) << c.text;
}
