// The toast that ends a backup into a collection, for the results that a run through the page cannot
// bring about on its own.
#include "ui/ViewModels/CollectionBackupOutcome.h"

#include "library/culture/CultureHelper.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

namespace {

using Karvello::AppsBackupCollection;
namespace Outcome = Karvello::Ui::CollectionBackupOutcome;

// The key is looked up when L is called, so the text comes in the language of the loader set at
// that moment. The same expectation gives English in one test and Russian in another.
QString L(const char* key)
{
    return OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(key));
}

// Success is true even when placed is false. Such a result stands for a run that counted its
// applications but has no collection, and Result stays null.
AppsBackupCollection::CollectionResult result(bool placed, double saved, double count)
{
    AppsBackupCollection::CollectionResult res;
    res.Success = true;
    res.Count = count;
    res.SuccessedProgress = saved;
    if (placed)
        res.Result = std::make_shared<AppsBackupCollection>();
    return res;
}

TEST(CollectionBackupOutcome, OnlyAPlacedCollectionOfEveryApplicationIsASuccess)
{
    // Every archive written, then the description failed: the engine made no collection.
    AppsBackupCollection::CollectionResult unsaved = result(false, 2, 2);
    // The result says 2 of 2 saved and carries an error, yet the toast must count 0 of 2, because
    // without a collection the archives do not count as backed up.
    unsaved.setException(std::make_exception_ptr(platform::Error(platform::ErrorKind::AccessDenied, "denied")));
    const std::exception_ptr before =
        std::make_exception_ptr(platform::Error(platform::ErrorKind::AccessDenied, "No room", "/backups"));
    struct Case {
        const char* what;
        int count;
        std::optional<AppsBackupCollection::CollectionResult> result;
        std::exception_ptr error;
        bool ok;
        QString text;
    };
    const Case cases[] = {
        {"all saved",
         2,
         result(true, 2, 2),
         {},
         true,
         L("OperationFinished") + "\r\n2 of 2 apps data have been backed up with no exceptions"},
        {"description not written",
         2,
         unsaved,
         {},
         false,
         L("OperationFinished") +
             "\r\n0 of 2 apps data have been backed up. See 'Backup Report - ****.txt' for more info"},
        {"no application had a record", 0, std::nullopt, {}, false, L("NothingHasBeenBackedUp")},
        // What stopped it, in the person's words.
        {"error before the loop", 2, std::nullopt, before, false,
         L("NothingHasBeenBackedUp") + "\r\n" + L("Error_AccessDenied")},
    };
    for (const Case& c : cases) {
        const Outcome::Toast toast = Outcome::Of(false, c.count, c.result, c.error);
        EXPECT_EQ(toast.ok, c.ok) << c.what;
        // Only the beginning is compared, so a toast may go on after the expected text, as with
        // the details of an error.
        EXPECT_TRUE(toast.text.startsWith(c.text)) << c.what << ": " << toast.text.toStdString();
    }
}

TEST(CollectionBackupOutcome, TheCountsAreToldInTheLanguageWithThePluralOfTheTotal)
{
    // The loader has to be in place before the first call of Of or L, since both sides of each
    // comparison are worded through it.
    OrvHelper::CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>(
        QStringLiteral("ru-RU"), QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings")));
    EXPECT_EQ(Outcome::Of(false, 2, result(true, 2, 2), {}).text,
              L("OperationFinished") + "\r\nДанные 2 из 2 приложений сохранены без ошибок.");
    // In Russian a total of 21 takes the singular form, "приложения", while 2 and 5 take
    // "приложений".
    EXPECT_EQ(Outcome::Of(false, 21, result(true, 21, 21), {}).text,
              L("OperationFinished") + "\r\nДанные 21 из 21 приложения сохранены без ошибок.");
    // One of five was saved before the cancel. The noun follows the 5; had it followed the 1, it
    // would read "приложения".
    EXPECT_EQ(Outcome::Of(true, 5, result(true, 1, 5), {}).text,
              L("OperationCanceled") + "\r\nСохранены данные 1 из 5 приложений.");
    // The loader is shared by the whole program, so the Russian one would otherwise stay for the
    // tests that run after this one.
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
}

} // namespace
