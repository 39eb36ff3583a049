/*
 * Checks which culture names CultureInfoEx accepts and how it shows them. The constructor throws
 * for a name it does not know; ToString then fills the English and the native name into a format,
 * or gives the English name alone when both are equal. CultureHelper builds on this with the list
 * of offered languages, the conversion from a QLocale and the same naming with a format from the
 * caller.
 */
#include "library/culture/CultureHelper.h"
#include "library/culture/CultureInfoEx.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace OrvHelper;

TEST(CultureInfoEx, ShowsTheEnglishNameAloneOnlyWhenTheNativeOneIsTheSame)
{
    // The empty name is valid and stands for the invariant culture, unlike the unknown names in
    // the next test.
    const std::pair<QString, QString> cases[] = {
        {"en-US", "English (United States)"},
        {"de-DE", "German (Germany) - Deutsch (Deutschland)"},
        {"ru-RU", "Russian (Russia) - русский (Россия)"},
        {"de", "German - Deutsch"},
        {"", "Invariant Language (Invariant Country)"},
    };
    for (const auto& [name, shown] : cases) {
        const CultureInfoEx culture(name);
        EXPECT_EQ(culture.Name(), name);
        EXPECT_EQ(culture.ToString(), shown) << name.toStdString();
    }

    CultureInfoEx german("de-DE");
    // {0} is the English name and {1} the native one. The format is read when ToString runs, so a
    // change after construction still takes effect.
    german.English_With_NativeName_Format = "{1} / {0}";
    EXPECT_EQ(german.ToString(), "Deutsch (Deutschland) / German (Germany)");
}

TEST(CultureInfoEx, UnknownCulturesAreNotFound)
{
    // "de-XX" and "de-DE-extra" begin with a known language, so the whole name has to be checked:
    // QLocale on its own falls back to another locale instead of reporting an error. "C" is
    // refused as well, although QLocale uses it as a name.
    for (const QString name : {"xx-YY", "de-XX", "foo", "de-DE-extra", "C", "-"}) {
        try {
            CultureInfoEx culture(name);
            ADD_FAILURE() << name.toStdString() << " was taken for a culture";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::NotFound) << name.toStdString();
        }
    }
}

TEST(CultureInfoEx, TheHelpersOfferTheApplicationsLanguagesAndNames)
{
    QStringList offered;
    for (const CultureInfoEx& culture : CultureHelper::GetSupportedCultureInfoEx())
        offered << culture.Name();
    // The order of the list is part of what is checked.
    EXPECT_EQ(offered, QStringList({"en-US", "de-DE", "ru-RU"}));

    EXPECT_EQ(CultureHelper::AsCultureInfoEx(QLocale("ru_RU")).Name(), "ru-RU");
    // QLocale's C locale becomes the invariant culture with the empty name, not one named "C".
    EXPECT_EQ(CultureHelper::AsCultureInfoEx(QLocale::c()).Name(), "");
    EXPECT_EQ(CultureHelper::English_With_NativeName(QLocale("en_US"), "{0} | {1}", false),
              "English (United States) | English (United States)");
    // With true, a native name equal to the English one is dropped together with the separator.
    // The German names differ, so there the format is used in full.
    EXPECT_EQ(CultureHelper::English_With_NativeName(QLocale("en_US"), "{0} | {1}", true), "English (United States)");
    EXPECT_EQ(CultureHelper::English_With_NativeName(QLocale("de_DE"), "{0} | {1}", true),
              "German (Germany) | Deutsch (Deutschland)");
}
