/*
 * Checks how the application's language is matched to the user's preferences and how a chosen
 * language is kept. SetCurrentCultureInfo stores the choice in the settings, and with true the
 * default QLocale follows at once, but the resource loader in use stays as it is; only a loader
 * made later picks up the choice. Stored setting, default locale and current loader all outlive a
 * single test, so the fixture resets the three of them after each one.
 */
#include "library/culture/CultureHelper.h"

#include "platform/Languages.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace OrvHelper;
namespace Languages = platform::ApplicationLanguages;

namespace {

// Reads the stored value through a QSettings of its own instead of asking Languages, so the test
// sees what was really saved. A missing key and an empty value both give an empty string.
QString storedOverride()
{
    return QSettings("Karvello", "Karvello").value("PrimaryLanguageOverride").toString();
}

class LanguageChoice : public ::testing::Test {
protected:
    void TearDown() override
    {
        // An empty override means that no language is chosen, so matching goes by the system's
        // languages again.
        Languages::setPrimaryLanguageOverride("");
        CultureHelper::SetResourceLoader(nullptr);
        QLocale::setDefault(QLocale::system());
    }
};

} // namespace

TEST(Languages, PreferredCulturesMatchAnOfferedOneByNameThenByLanguage)
{
    struct Case {
        QStringList preferred;
        QString expected;
    };
    // "de-AT" is not offered, so its language leads to "de-DE"; "ru_RU" and "DE-de" show that
    // separator and case do not matter. An empty entry is passed over, and where nothing fits, or
    // the list is empty, the answer is "en-US".
    const Case cases[] = {
        {{"de-DE"}, "de-DE"}, {{"ru_RU"}, "ru-RU"},       {{"DE-de"}, "de-DE"},
        {{"de-AT"}, "de-DE"}, {{"fr-FR", "ru"}, "ru-RU"}, {{"", "ru-UA"}, "ru-RU"},
        {{"C"}, "en-US"},     {{"fr-FR", "it"}, "en-US"}, {{}, "en-US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Languages::matchLanguage(c.preferred), c.expected) << c.preferred.join(',').toStdString();

    // The whole name wins over an earlier entry of the same language.
    EXPECT_EQ(Languages::matchLanguage({"en-US"}, {"en-GB", "en-US"}), "en-US");
    EXPECT_EQ(Languages::manifestLanguages(), QStringList({"en-US", "de-DE", "ru-RU"}));
}

TEST_F(LanguageChoice, AChosenLanguageIsStoredAndShowsFromTheNextStart)
{
    const auto running = CultureHelper::ResourceLoader();
    // Remembered instead of written out, because the culture at the start depends on the machine
    // that runs the test.
    const QString runningCulture = running->culture();

    CultureHelper::SetCurrentCultureInfo(QLocale("de_DE"), true);
    EXPECT_EQ(storedOverride(), "de-DE");
    EXPECT_EQ(Languages::primaryLanguageOverride(), "de-DE");
    EXPECT_EQ(QLocale().name(), "de_DE");
    // The decimal comma shows that number formatting already follows the new default locale.
    EXPECT_EQ(QLocale().toString(1.5), "1,5");

    // The running texts stay; a loader made at the next start follows the choice.
    EXPECT_EQ(CultureHelper::ResourceLoader(), running);
    EXPECT_EQ(CultureHelper::ResourceLoader()->culture(), runningCulture);
    EXPECT_EQ(platform::ResourceLoader().culture(), "de-DE");

    CultureHelper::SetCurrentCultureInfo(CultureInfoEx("ru-RU").locale(), false);
    // The choice is stored with false as the second argument too.
    EXPECT_EQ(storedOverride(), "ru-RU");
    EXPECT_EQ(platform::ResourceLoader().culture(), "ru-RU");
}

TEST_F(LanguageChoice, TheEmptyCultureGoesBackToTheSystemLanguage)
{
    // Two ways to say that no language is chosen: the locale of the culture with the empty name,
    // and no locale at all.
    for (const std::optional<QLocale>& culture :
         {std::optional<QLocale>(CultureInfoEx("").locale()), std::optional<QLocale>(std::nullopt)}) {
        // Russian is set first, so that an override is in place for the next call to clear.
        CultureHelper::SetCurrentCultureInfo(QLocale("ru_RU"), true);
        CultureHelper::SetCurrentCultureInfo(culture, true);
        EXPECT_EQ(storedOverride(), "");
        EXPECT_EQ(QLocale(), QLocale::system());
        // The expected culture is worked out from the system's own language list, as it differs
        // between machines.
        EXPECT_EQ(platform::ResourceLoader().culture(), Languages::matchLanguage(QLocale::system().uiLanguages()));
    }
}
