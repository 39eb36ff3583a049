// The texts compiled into the application against the code that asks for them: every key the code
// names has a text in each language, the languages agree on keys and placeholders, and each counted
// text has the forms its language's rules choose between.
#include "Placeholders.h"
#include "SourceKeys.h"
#include "TextFiles.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString sourceDir = QStringLiteral(KARVELLO_SOURCE_DIR);

const std::vector<platform::ResourceLoader>& cultures()
{
    static const std::vector<platform::ResourceLoader> loaders = readCultures(sourceDir + "/assets/strings");
    return loaders;
}

const std::vector<KeyUse>& codeKeys()
{
    static const std::vector<KeyUse> uses = scanKeyUses(sourceDir, {"engine", "library", "ui"});
    return uses;
}

bool hasText(const platform::ResourceLoader& loader, const QString& key)
{
    // A culture's own file, not the default culture's text standing in for it.
    return loader.keys().contains(key) && !loader.GetString(key).isEmpty();
}

std::string report(const QStringList& problems)
{
    return (QString::number(problems.size()) + " problem(s):\n  " + problems.join("\n  ")).toStdString();
}

} // namespace

TEST(TextFiles, EveryCultureIsReadAndNamesItsPluralRules)
{
    ASSERT_GE(cultures().size(), 2u);
    EXPECT_EQ(cultures().front().culture(), "en-US");
    for (const platform::ResourceLoader& loader : cultures()) {
        const QString language = loader.GetString("ResourceLanguage");
        EXPECT_EQ(language, loader.culture().section('-', 0, 0)) << loader.culture().toStdString();
    }
}

TEST(TextFiles, EveryKeyTheCodeAsksForHasATextInEachLanguage)
{
    ASSERT_FALSE(codeKeys().empty()) << "no key found in the code below " << sourceDir.toStdString();
    QStringList problems;
    for (const KeyUse& use : codeKeys()) {
        if (use.plural)
            continue; // its forms are checked with the plural rules
        for (const platform::ResourceLoader& loader : cultures()) {
            if (!hasText(loader, use.key))
                problems << QString("\"%1\" (asked for in %2) has no text in %3")
                                .arg(use.key, use.location, loader.culture());
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report(problems);
}

TEST(TextFiles, EachCountedTextHasTheFormsItsLanguagesRulesChooseBetween)
{
    // A counted text is one the code asks for by plural, or one whose forms a file holds.
    QMap<QString, QString> counted; // key -> where it is asked for or defined
    for (const KeyUse& use : codeKeys()) {
        if (use.plural)
            counted.insert(use.key, use.location);
    }
    for (const platform::ResourceLoader& loader : cultures()) {
        for (const QString& key : loader.keys()) {
            for (const QString& suffix : allPluralSuffixes()) {
                if (key.endsWith(suffix) && !counted.contains(key.chopped(suffix.size())))
                    counted.insert(key.chopped(suffix.size()), loader.culture() + "/Resources.json");
            }
        }
    }
    ASSERT_FALSE(counted.isEmpty());

    QStringList problems;
    for (const platform::ResourceLoader& loader : cultures()) {
        const QString language = loader.GetString("ResourceLanguage");
        const QStringList suffixes = pluralSuffixesOf(language);
        for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
            for (const QString& suffix : suffixes) {
                if (!hasText(loader, it.key() + suffix))
                    problems << QString("\"%1\" (from %2) has no form %3 in %4, whose rules (%5) use %6")
                                    .arg(it.key(), it.value(), it.key() + suffix, loader.culture(), language,
                                         suffixes.join(' '));
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report(problems);
}

TEST(TextFiles, EachTextHasThePlaceholdersOfTheDefaultLanguage)
{
    QStringList problems;
    const platform::ResourceLoader& reference = cultures().front();
    for (const platform::ResourceLoader& loader : cultures()) {
        for (const QString& key : loader.keys()) {
            const auto own = placeholdersOf(loader.GetString(key));
            if (!own) {
                problems << QString("\"%1\" in %2 has a stray brace").arg(key, loader.culture());
                continue;
            }
            if (&loader == &reference || !reference.keys().contains(key))
                continue;
            const auto expected = placeholdersOf(reference.GetString(key));
            if (expected && own != expected)
                problems << QString("\"%1\" has %2 in %3 but %4 in %5")
                                .arg(key, describePlaceholders(expected), reference.culture(),
                                     describePlaceholders(own), loader.culture());
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report(problems);
}

TEST(TextFiles, AllLanguagesHaveTheSameKeys)
{
    QStringList problems;
    const platform::ResourceLoader& reference = cultures().front();
    const QStringList allReferenceKeys = reference.keys();
    const QSet<QString> referenceKeys(allReferenceKeys.cbegin(), allReferenceKeys.cend());
    for (const platform::ResourceLoader& loader : cultures()) {
        if (&loader == &reference)
            continue;
        const QStringList keys = loader.keys();
        const QSet<QString> own(keys.cbegin(), keys.cend());
        for (const QString& key : allReferenceKeys) {
            if (!own.contains(key))
                problems << QString("\"%1\" is in %2 but not in %3").arg(key, reference.culture(), loader.culture());
        }
        for (const QString& key : keys) {
            if (!referenceKeys.contains(key))
                problems << QString("\"%1\" is in %2 but not in %3").arg(key, loader.culture(), reference.culture());
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report(problems);
}

TEST(TextFiles, EveryTextOfAnotherLanguageIsTranslated)
{
    // Texts that read the same in that language, or are no words at all.
    const QMap<QString, QSet<QString>> same = {
        {"ru-RU", {"FlowDirection"}},
        {"de-DE",
         {"FlowDirection", "AppInfoPage_Version", "CompressionLevel_Optimal", "MainPage_AppsList", "Name", "OK",
          "SettingsPage_VersionFormat"}},
    };
    QStringList problems;
    const platform::ResourceLoader& reference = cultures().front();
    for (const platform::ResourceLoader& loader : cultures()) {
        if (&loader == &reference)
            continue;
        for (const QString& key : loader.keys()) {
            if (key != "ResourceLanguage" && loader.GetString(key) == reference.GetString(key) &&
                !same.value(loader.culture()).contains(key))
                problems << QString("\"%1\" in %2 is the English text \"%3\"")
                                .arg(key, loader.culture(), reference.GetString(key));
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report(problems);
}

// Closing the window drops a language that was only chosen; the note beside it must send the user to
// the button that stores it.
TEST(TextFiles, TheLanguageNoteNamesTheButtonThatKeepsTheChoice)
{
    for (const platform::ResourceLoader& loader : cultures()) {
        const QString button = loader.GetString("SettingsPage_RestartForLang");
        ASSERT_FALSE(button.isEmpty()) << loader.culture().toStdString();
        EXPECT_TRUE(loader.GetString("SettingsPage_RestartForLang_Note").contains(button))
            << loader.culture().toStdString();
    }
}
