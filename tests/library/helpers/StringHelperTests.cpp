#include "library/helpers/StringHelper.h"

#include <gtest/gtest.h>

using namespace OrvHelper::StringHelper;

TEST(StringHelper, CoalesceTakesTheFirstTextThatIsNotEmpty)
{
    EXPECT_EQ(Coalesce("", {"", "b", "c"}), "b");
    EXPECT_EQ(Coalesce("a", {"b"}), "a");
    EXPECT_EQ(Coalesce({"", ""}), "");
    EXPECT_EQ(Coalesce(QStringList()), "");
}

TEST(StringHelper, ContainsEx)
{
    EXPECT_TRUE(ContainsEx("Backup", "UP", Qt::CaseInsensitive));
    EXPECT_FALSE(ContainsEx("Backup", "UP", Qt::CaseSensitive));
    EXPECT_FALSE(ContainsEx("Backup", "", Qt::CaseSensitive));
    EXPECT_FALSE(ContainsEx("", "", Qt::CaseSensitive));

    EXPECT_TRUE(ContainsEx("a:b", QList<QChar>{'*', ':'}));
    EXPECT_FALSE(ContainsEx("ab", QList<QChar>{'*', ':'}));
    EXPECT_FALSE(ContainsEx("ab", QList<QChar>{}));

    const auto ignoringCase = [](QChar a, QChar b) { return a.toLower() == b.toLower(); };
    EXPECT_TRUE(ContainsEx("abc", ignoringCase, {'X', 'B'}));
    EXPECT_FALSE(ContainsEx("abc", ignoringCase, {'X'}));
    EXPECT_FALSE(ContainsEx("", ignoringCase, {'X'}));
}

TEST(StringHelper, ReplacingTakesTextsAndCharactersLiterally)
{
    struct Case {
        QString result;
        QString expected;
    };
    const Case cases[] = {
        {ReplaceChars_Regex("a.b.c", ".", "-", 1), "a-b.c"},
        {ReplaceChars_Regex("a.b.c", ".", "-"), "a-b-c"},
        {ReplaceChars_Regex("a-z]b^", QList<QChar>{'-', ']', '^'}, "_"), "a_z_b_"},
        {ReplaceChars_Regex("a\\b", "\\", "/"), "a/b"},
        {ReplaceChars_Regex("abc", "", "-"), "abc"},
        {ReplaceChars_Regex("a.b", ".", "$0"), "a$0b"},
        {Replace_Regex("a.*b.*c.*", ".*", "+", 2), "a+b+c.*"},
        {Replace_Regex("aaaa", "aa", "b"), "bb"},
        {Replace_Regex("ab", "", "-"), "-a-b-"},
        {Replace_Regex("ab", "", "-", 2), "-a-b"},
        {Replace_Regex("abc", "b", "x", 0), "abc"},
        {Remove_Regex("(x)(x)(x)", "(x)", 2), "(x)"},
        {RemoveChars_Regex("[a](b)", "[]()"), "ab"},
        {RemoveChars_Regex("a1b2", QList<QChar>{'1', '2'}), "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST(StringHelper, InvalidNameAndPathCharacters)
{
    QString everyControl;
    for (char16_t code = 0; code < 32; ++code)
        everyControl += QChar(code);

    EXPECT_EQ(InvalidFileNameChars().size(), 41);
    EXPECT_EQ(Remove_InvalidFileNameChars("My \"App\": <1/2> | a*b? c\\d" + everyControl + "é.zip"),
              "My App 12  ab cdé.zip");
    EXPECT_EQ(Remove_InvalidPathChars("C:\\Data\\<x>|\"y\"" + everyControl + "/*?"), "C:\\Data\\xy/*?");
}

TEST(StringHelper, RemovingUpToOrTheFirstOccurrence)
{
    EXPECT_EQ(RemoveToString("key=value", "=", Qt::CaseSensitive), "value");
    EXPECT_EQ(RemoveToString("a=b=c", "=", Qt::CaseSensitive), "b=c");
    EXPECT_EQ(RemoveToString("keyvalue", "=", Qt::CaseSensitive), "keyvalue");
    EXPECT_EQ(RemoveToString("PathEND rest", "end", Qt::CaseInsensitive), " rest");

    EXPECT_EQ(Remove_FirstString("a-b-c", "-", Qt::CaseSensitive), "ab-c");
    EXPECT_EQ(Remove_FirstString("Data DATA", "data", Qt::CaseInsensitive), " DATA");
    EXPECT_EQ(Remove_FirstString("Data", "x", Qt::CaseSensitive), "Data");
}
