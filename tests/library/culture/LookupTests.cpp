/*
 * Checks how a text is found by its key, filled with values and, where a language lacks it, taken
 * from the default culture. The fixture hands CultureHelper an en-US loader over the small folder
 * of TextFixtures, while the last two tests use loaders directly. A lookup turns the dots of a key
 * into slashes, asks the loader, then takes the given fallback and at last the key itself.
 */
#include "TextFixtures.h"

#include "library/culture/CultureHelper.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace OrvHelper;

namespace {

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { CultureHelper::SetResourceLoader(texts.loader("en-US")); }
    // CultureHelper shares ownership of the loader, so without this it would keep answering with
    // these texts after the fixture's folder is gone.
    void TearDown() override { CultureHelper::SetResourceLoader(nullptr); }

    TextFixtures texts;
};

} // namespace

TEST_F(Lookup, KeysDefaultsAndTheSlashForm)
{
    struct Case {
        QString key;
        QString fallback;
        QString expected;
    };
    // "Views.Missing" is looked up as "Views/Missing"; with no text and no fallback, that slash
    // form is what comes back. Without values, "Greeting" keeps its placeholders as they stand.
    const Case cases[] = {
        {"", "Default", "Default"},
        {"", "", ""},
        {"Views.Title", "", "Backups"},
        {"Views/Title", "Ignored", "Backups"},
        {"Views.Missing", "", "Views/Missing"},
        {"Views.Missing", "Fallback", "Fallback"},
        {"Empty", "", "Empty"}, // an empty text counts as missing
        {"Greeting", "", "Hello {0} and {1}"},
    };
    for (const Case& c : cases) {
        // The two functions have to agree on each case as long as no values are passed.
        EXPECT_EQ(CultureHelper::getLocalizedString(c.key, c.fallback), c.expected) << c.key.toStdString();
        EXPECT_EQ(CultureHelper::GetLocalizedString(c.key, c.fallback), c.expected) << c.key.toStdString();
    }
}

TEST_F(Lookup, ValuesAreFormattedInOnlyWhenGiven)
{
    EXPECT_EQ(CultureHelper::GetLocalizedString("Greeting", "", {"Ann", "Bob"}), "Hello Ann and Bob");
    // The fallback is formatted like a found text: {1} takes "b" and {0} takes "a".
    EXPECT_EQ(CultureHelper::GetLocalizedString("Missing", "{1}, {0}", {"a", "b"}), "b, a");
    // Doubled braces stand for literal ones, so {{0}} comes out as {0} and only the second
    // placeholder takes the value.
    EXPECT_EQ(CultureHelper::GetLocalizedString("Missing", "{{0}} is {0}", {"x"}), "{0} is x");

    try {
        // "Hello {0} and {1}" finds no value for {1}, which is an error and not a half-filled
        // text.
        CultureHelper::GetLocalizedString("Greeting", "", {"Ann"});
        FAIL() << "a text asking for two values was formatted with one";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::InvalidArgument);
    }
}

TEST_F(Lookup, AnotherLanguageFallsBackToTheDefaultCultureKeyByKey)
{
    const auto german = texts.loader("de-DE");
    EXPECT_EQ(german->culture(), "de-DE");
    EXPECT_EQ(german->GetString("Views/Title"), "Sicherungen");
    // The German file has no greeting, so the English one answers, although "Views/Title" came
    // from the German file. A key that neither file has gives an empty string.
    EXPECT_EQ(german->GetString("Greeting"), "Hello {0} and {1}");
    EXPECT_EQ(german->GetString("Nowhere"), "");
    // Only its own keys, so that a language's missing texts can be found.
    EXPECT_EQ(german->keys(), QStringList({"ResourceLanguage", "Views/Title"}));
}

TEST_F(Lookup, MissingOrDamagedTextsAreErrorsNamingTheFile)
{
    // Both files are valid JSON of the wrong shape, an array instead of an object and a number
    // instead of a text, so Corrupt covers more than syntax errors. es-ES gets no file at all and
    // is reported as NotFound.
    texts.folder().write("fr-FR/Resources.json", R"(["not", "an", "object"])");
    texts.folder().write("it-IT/Resources.json", R"({"Count": 3})");
    const std::pair<QString, platform::ErrorKind> cases[] = {
        {"es-ES", platform::ErrorKind::NotFound},
        {"fr-FR", platform::ErrorKind::Corrupt},
        {"it-IT", platform::ErrorKind::Corrupt},
    };
    for (const auto& [culture, kind] : cases) {
        try {
            platform::ResourceLoader loader(culture, texts.folder().qpath());
            ADD_FAILURE() << culture.toStdString() << " loaded";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), kind) << culture.toStdString();
            // The path has to name the culture asked for, not the default culture that also
            // belongs to a lookup.
            EXPECT_TRUE(error.path().contains(culture)) << error.path().toStdString();
        }
    }
}
