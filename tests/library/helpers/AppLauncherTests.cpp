/*
 * Checks which address each AppLauncher call hands to the platform's launcher. The fixture sets a
 * RecordingLauncher as the current one, so the addresses are written down and nothing opens. The
 * calls are coroutines: launched() starts one, waits for its answer and returns the single address
 * recorded. The last test does without the fixture and asks the platform's own launcher.
 */
#include "support/RecordingLauncher.h"
#include "support/Wait.h"

#include "library/helpers/AppLauncher.h"

#include "platform/Error.h"
#include "platform/Launcher.h"
#include "platform/packages/PackageManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvHelper;

namespace {

using testing_support::RecordingLauncher;

class Launching : public ::testing::Test {
protected:
    void SetUp() override { platform::Launcher::setCurrent(&launcher); }
    // The recorder is a member of the fixture, so a pointer left in Launcher would dangle once the
    // test is over.
    void TearDown() override { platform::Launcher::setCurrent(nullptr); }

    // The one address that the call handed to the launcher.
    QString launched(const std::function<QCoro::Task<bool>()>& call)
    {
        // One recorder serves a whole table of cases; addresses from earlier calls would spoil
        // both the count of one and first().
        launcher.launched.clear();
        EXPECT_TRUE(testing_support::wait(call()));
        EXPECT_EQ(launcher.launched.size(), 1);
        // A failed EXPECT does not leave the function, so an empty list has to be caught here
        // before first() is called on it.
        return launcher.launched.isEmpty() ? QString() : launcher.launched.first();
    }

    RecordingLauncher launcher;
};

} // namespace

TEST_F(Launching, EachCallOpensItsAddress)
{
    // The family name of the running package is known only at run time, so the expected addresses
    // are put together from it, percent-encoded as a query value.
    const QString self = platform::PackageManager::currentPackage().id.familyName;
    const QString encodedSelf = QString::fromLatin1(QUrl::toPercentEncoding(self));
    struct Case {
        // Holds a function that starts the task, not the task itself, so nothing is launched while
        // the table is being built.
        std::function<QCoro::Task<bool>()> call;
        QString expected;
    };
    // The values are encoded one by one: "Books & Reference" becomes Books%20%26%20Reference, as a
    // bare & would end the cat value early. Store and StoreReview depend on their argument: with a
    // family name they open that app's page, without one the store's home and the review page of
    // the running app.
    const Case cases[] = {
        {[] { return AppLauncher::EmailCompose("a@example.org", "Report", "Hello"); },
         "mailto:a@example.org?subject=Report&body=Hello"},
        {[] { return AppLauncher::OpenURL("https://example.org/a?b=c"); }, "https://example.org/a?b=c"},
        {[] { return AppLauncher::Store(); }, "ms-windows-store://home"},
        {[] { return AppLauncher::StoreSettings(); }, "ms-windows-store://settings"},
        {[] { return AppLauncher::StoreDownloadsAndUpdates(); }, "ms-windows-store://downloadsandupdates"},
        {[] { return AppLauncher::StoreSearch("notes"); }, "ms-windows-store://search/?query=notes"},
        {[] { return AppLauncher::StoreSearchPublisher("Contoso"); }, "ms-windows-store://publisher/?name=Contoso"},
        {[] { return AppLauncher::StoreBrowse("Apps", "Books & Reference"); },
         "ms-windows-store://browse/?type=Apps&cat=Books%20%26%20Reference"},
        {[] { return AppLauncher::StoreSearchTags("game"); }, "ms-windows-store://assoc/?Tags=game"},
        {[] { return AppLauncher::StoreSearchProtocol("mailto"); }, "ms-windows-store://assoc/?Protocol=mailto"},
        {[] { return AppLauncher::StoreSearchExt(".zip"); }, "ms-windows-store://assoc/?FileExt=.zip"},
        {[] { return AppLauncher::StoreByID("9WZDNCRFHVJL"); }, "ms-windows-store://pdp/?ProductId=9WZDNCRFHVJL"},
        {[] { return AppLauncher::Store("Contoso.Notes_8wekyb3d8bbwe"); },
         "ms-windows-store://pdp/?PFN=Contoso.Notes_8wekyb3d8bbwe"},
        {[] { return AppLauncher::StoreCurrentApp(); }, "ms-windows-store://pdp/?PFN=" + encodedSelf},
        {[] { return AppLauncher::StoreReviewByID("9WZDNCRFHVJL"); },
         "ms-windows-store://review/?ProductId=9WZDNCRFHVJL"},
        {[] { return AppLauncher::StoreReview("Contoso.Notes_8wekyb3d8bbwe"); },
         "ms-windows-store://review/?PFN=Contoso.Notes_8wekyb3d8bbwe"},
        {[] { return AppLauncher::StoreReview(); }, "ms-windows-store://review/?PFN=" + encodedSelf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launched(c.call), c.expected);
}

TEST_F(Launching, QueryValuesStayWholeAndTheAnswerIsTheLaunchers)
{
    // Left as they are, the & in the subject would start a new parameter and the # would turn the
    // rest into a fragment. They become %26 and %23, the space %20 and the = in the body %3D.
    EXPECT_EQ(launched([] { return AppLauncher::EmailCompose("a@example.org", "Q&A #2", "x=1&y"); }),
              "mailto:a@example.org?subject=Q%26A%20%232&body=x%3D1%26y");

    launcher.answer = false;
    // Waits on the call directly, because launched() expects the answer true.
    EXPECT_FALSE(testing_support::wait(AppLauncher::StoreSearch("x")));
}

TEST_F(Launching, ARelativeAddressIsAnArgumentError)
{
    try {
        // The address has no scheme and is refused before the launcher is asked, which the empty
        // list at the end confirms.
        testing_support::wait(AppLauncher::OpenURL("folder/page.html"));
        FAIL() << "a relative address was launched";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::InvalidArgument);
    }
    EXPECT_TRUE(launcher.launched.isEmpty());
}

// The desktop's opener answers nothing back; an address of a scheme no program has claimed is told as
// not opened, so that the user hears of it.
TEST(DesktopLauncher, AnAddressNoProgramClaimsIsNotOpened)
{
    // No recorder is set here, so the result depends on the machine: it holds only where no
    // program has claimed this scheme.
    EXPECT_FALSE(platform::Launcher::current().launchUri(
        QUrl(QStringLiteral("ms-windows-store://pdp/?PhoneAppId=0a1b2c3d-0000-0000-0000-000000000000"))));
}
