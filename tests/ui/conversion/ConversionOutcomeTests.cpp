// The toast that ends a conversion, for both commands that convert: the lines they share and the two
// in which they differ, the plural form following the run's total.
#include "ui/ViewModels/ConversionOutcome.h"

#include "library/culture/CultureHelper.h"

#include <gtest/gtest.h>

using namespace Karvello;
using namespace Karvello::Ui::ConversionOutcome;
using ZelvrantConvert::Helper::ConvertResult;

namespace {

// Sets the language for one test and puts the default back in the destructor, so the loader is
// also reset when an ASSERT leaves the test early. It does not restore a loader set before it, so
// two of them must not be nested.
struct Texts {
    explicit Texts(const char* culture)
    {
        OrvHelper::CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>(
            QString::fromLatin1(culture), QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings")));
    }
    ~Texts() { OrvHelper::CultureHelper::SetResourceLoader(nullptr); }
};

// A finished run of total applications, converted of them (written the first ones' records).
ConvertResult run(int converted, int total, int written = -1)
{
    ConvertResult result;
    result.Success = true;
    result.ResultString = QStringLiteral("OperationFinished");
    result.SuccessedProgress = converted;
    result.Count = total;
    // By default there are as many records as converted applications. run(2, 2, 0) counts two but
    // lists none, the case in which the counts and the list disagree.
    for (int i = 0; i < (written < 0 ? converted : written); ++i) {
        auto record = std::make_shared<AppBackupInfo>();
        // The first record is always Alpha, the name expected in the toast when just one
        // application was converted.
        record->setDisplayName(i == 0 ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
        result.Result.push_back(record);
    }
    return result;
}

// A run that ended before it was through: Success is not set and the counts stay at their
// defaults. The toast shows msg, and a null msg leads to the general text, not to the text of the
// key.
ConvertResult failed(const QString& msg)
{
    ConvertResult result;
    result.ResultString = QStringLiteral("CannotFindDataZipFile");
    result.Msg = msg;
    return result;
}

} // namespace

TEST(ConversionOutcome, TheToastOfEachEnding)
{
    const Texts texts("en-US");
    struct Case {
        const char* name;
        std::optional<ConvertResult> result;
        bool canceled;
        bool success;
        QString chosenApps; // the conversion page's text
        // Left null when both commands say the same, so a row has to spell out this text only
        // where they part.
        QString wholeSet;   // the application list's, when it differs
    };
    // The commands part in two places: after a cancel with nothing converted, and after a run that
    // converted exactly one. With one of three, the page gives the count while the list says only
    // that the data has been converted.
    const Case cases[] = {
        {"no result", std::nullopt, false, false, "The Zelvrant backup could not be converted.", {}},
        {"cancelled with nothing done", run(0, 5), true, false,
         "The operation was canceled.\n\rNo apps were converted.",
         "The operation was canceled.\n\r0 of 5 apps converted"},
        {"cancelled before it began", ConvertResult(), true, false,
         "The operation was canceled.\n\rNo apps were converted.",
         "The operation was canceled.\n\r0 of 0 apps converted"},
        {"cancelled after two", run(2, 5), true, false, "The operation was canceled.\n\r2 of 5 apps converted", {}},
        {"ended early",
         failed("Cannot find the file 'data.zip'."),
         false,
         false,
         "Cannot find the file 'data.zip'.",
         {}},
        {"ended early without a message",
         failed(QString()),
         false,
         false,
         "The Zelvrant backup could not be converted.",
         {}},
        {"none written", run(0, 3), false, false, "No app could be converted.", {}},
        {"one of three", run(1, 3), false, true, "The operation has finished.\n\rAlpha\n\r1 of 3 apps converted",
         "The operation has finished.\n\rAlpha\n\rThe app data has been converted."},
        {"one of one", run(1, 1), false, true, "The operation has finished.\n\rAlpha\n\r1 of 1 app converted",
         "The operation has finished.\n\rAlpha\n\rThe app data has been converted."},
        {"two of three", run(2, 3), false, true, "The operation has finished.\n\r2 of 3 apps converted", {}},
        {"counted but no list", run(2, 2, 0), false, false, "No app could be converted.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each result is described once for each command. Success must be the same for both, and
        // only the text may differ.
        const Toast chosen = describe(c.result, c.canceled, Command::ChosenApps);
        EXPECT_EQ(chosen.text, c.chosenApps);
        EXPECT_EQ(chosen.success, c.success);
        EXPECT_EQ(chosen.image(), c.success ? "symbol_ok.png" : "symbol_error.png");
        const Toast whole = describe(c.result, c.canceled, Command::WholeSet);
        // The test is for null and not for empty: a field given as {} is null, and the text of the
        // page then holds for both.
        EXPECT_EQ(whole.text, c.wholeSet.isNull() ? c.chosenApps : c.wholeSet);
        EXPECT_EQ(whole.success, c.success);
    }
}

TEST(ConversionOutcome, ThePluralFormFollowsTheRunsTotal)
{
    // Must exist before describe is called and live to the end of the test, as the texts are
    // looked up through its loader.
    const Texts texts("ru-RU");
    // The form of the total, five ("приложений"), also when one was converted.
    EXPECT_EQ(describe(run(2, 5), false, Command::ChosenApps).text.section("\n\r", 1),
              "Преобразовано 2 из 5 приложений");
    // With one converted the name of the application takes the second line, so the count is in
    // section 2 here and in section 1 elsewhere.
    EXPECT_EQ(describe(run(1, 5), false, Command::ChosenApps).text.section("\n\r", 2),
              "Преобразовано 1 из 5 приложений");
    // 21 takes the singular form in Russian, so the noun differs from that for 5 although the
    // number is larger.
    EXPECT_EQ(describe(run(21, 21), false, Command::WholeSet).text.section("\n\r", 1),
              "Преобразовано 21 из 21 приложения");
}
