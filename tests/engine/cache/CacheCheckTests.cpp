// Whether the cache differs from the valid installed packages.
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "engine/cache/AppCache.h"
#include "engine/cache/CacheSteps.h"

using namespace Karvello;
using namespace Karvello::KarvelloHelper;

namespace testing_support {

TEST_F(AppCacheTest, CheckForUpdateSeesAnApplicationInstalledOrRemoved)
{
    installApp("Orvane.Alpha", "Alpha");
    EXPECT_TRUE(wait(Cache_CheckForUpdate({})));
    wait(Cache_Update({}, {}, {}, {}, {}));
    EXPECT_FALSE(wait(Cache_CheckForUpdate({})));

    installApp("Orvane.Beta", "Beta");
    EXPECT_TRUE(wait(Cache_CheckForUpdate({})));
    // A package that is not valid is no difference.
    wait(Cache_Update({}, {}, {}, {}, {}));
    installApp("Orvane.Idle", "Idle", "1.0.0.0", false);
    EXPECT_FALSE(wait(Cache_CheckForUpdate({})));

    uninstallApp("Orvane.Alpha");
    EXPECT_TRUE(wait(Cache_CheckForUpdate({})));

    // Cancelled during the comparison it answers false; cancelled before the start it does not run.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(CacheSteps::CheckForUpdate(CacheSteps::CacheFiles::current(), stopped.get_token()));
    EXPECT_THROW(wait(Cache_CheckForUpdate(stopped.get_token())), platform::OperationCanceledError);
}

} // namespace testing_support
