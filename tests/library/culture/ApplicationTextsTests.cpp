// The texts compiled into the application, checked as a user of each language meets them.
#include "library/culture/CultureHelper.h"

#include "platform/Languages.h"
#include "platform/Plurals.h"

#include <gtest/gtest.h>

using namespace OrvHelper;

TEST(ApplicationTexts, EachLanguageHasItsTextsAndThePluralFormsItsRulesAskFor)
{
    for (const QString& culture : platform::ApplicationLanguages::manifestLanguages()) {
        SCOPED_TRACE(culture.toStdString());
        const platform::ResourceLoader loader(culture);
        const QString language = loader.GetString("ResourceLanguage");
        // The text holds the bare language, such as "de" for the culture "de-DE"; it is also what
        // selects the plural rules below.
        EXPECT_EQ(language, culture.section('-', 0, 0));
        EXPECT_FALSE(loader.keys().isEmpty());

        // These counts lead to different forms depending on the language. In Russian 1 and 21 give
        // _One, 2 gives _Few, 0 and 5 give _Many and 1.5 gives _Other, while English has _One for
        // 1 and _Other for the rest.
        for (double count : {0.0, 1.0, 2.0, 5.0, 21.0, 1.5}) {
            const QString suffix = platform::pluralSuffix(language, count);
            // keys() lists only the language's own texts, so a form that a lookup would borrow
            // from the default culture counts as missing here.
            EXPECT_TRUE(loader.keys().contains("AppsHaveBeenConverted" + suffix)) << suffix.toStdString();
        }
        CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>(culture));
        const QString text = CultureHelper::GetPluralLocalizedString("AppsHaveBeenConverted", 3);
        // The empty key makes the lookup return its fallback, so this call only fills the two
        // values into text. A brace left over would mean a placeholder that got no value.
        const QString filled = CultureHelper::GetLocalizedString("", text, {"2", "3"});
        EXPECT_TRUE(filled.contains('2') && filled.contains('3') && !filled.contains('{')) << filled.toStdString();
    }
    CultureHelper::SetResourceLoader(nullptr);
}
