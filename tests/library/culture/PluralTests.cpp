/*
 * Checks the two steps that lead from a number to a plural text: the language's rules give a
 * suffix, and the key with that suffix is then looked up. GetPluralLocalizedString uses the
 * language of the loader set in CultureHelper, so the second test sets a loader before each group
 * of checks and clears it at the end.
 */
#include "TextFixtures.h"

#include "library/culture/CultureHelper.h"

#include "platform/Plurals.h"

#include <gtest/gtest.h>

using namespace OrvHelper;

TEST(Plurals, CategoriesFollowEachLanguagesRules)
{
    struct Case {
        QString language;
        double number;
        QString suffix;
    };
    // In Russian the last digits decide: 21 goes with 1 and 22 with 2, but 11 is _Many, and the
    // fraction 1.5 is _Other. In English and German only 1 is _One, so 21 is _Other.
    const Case cases[] = {
        {"en", 1, "_One"},   {"en", 2, "_Other"}, {"en", 5, "_Other"}, {"en", 21, "_Other"}, {"en", 1.5, "_Other"},
        {"en", 0, "_Other"}, {"de", 1, "_One"},   {"de", 2, "_Other"}, {"de", 21, "_Other"}, {"de", 1.5, "_Other"},
        {"ru", 1, "_One"},   {"ru", 2, "_Few"},   {"ru", 5, "_Many"},  {"ru", 21, "_One"},   {"ru", 1.5, "_Other"},
        {"ru", 11, "_Many"}, {"ru", 22, "_Few"},  {"ru", 0, "_Many"},  {"ar", 0, "_Zero"},   {"ar", 2, "_Two"},
        {"", 1, "_Other"}, // no language, no rules but the one
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::pluralSuffix(c.language, c.number), c.suffix)
            << c.language.toStdString() << " " << c.number;
}

TEST(Plurals, TheTextIsTheFormOfTheLoadersLanguage)
{
    TextFixtures texts;
    CultureHelper::SetResourceLoader(texts.loader("ru-RU"));
    // 21 gives _One, so the text of "Files_One" is returned. The {0} stays in it, since putting
    // the number in is a separate step.
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 21), "{0} файл");
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 3), "{0} файла");
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 5), "{0} файлов");
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 1.5), "{0} файла (дробное)");

    // German has no plural texts of its own: the English forms answer, under German rules.
    CultureHelper::SetResourceLoader(texts.loader("de-DE"));
    // The German rules turn 1 into _One; "Files_One" is missing in the German file and is found in
    // the English one.
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 1), "one file");
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Files", 2), "{0} files");

    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Views.Count", 2, "Default"), "Default");
    // With neither a plural text nor a default, the key comes back in its slash form and without
    // the suffix.
    EXPECT_EQ(CultureHelper::GetPluralLocalizedString("Views.Count", 2), "Views/Count");
    CultureHelper::SetResourceLoader(nullptr);
}
