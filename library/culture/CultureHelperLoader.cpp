/*
 * Keeps the one resource loader that the lookups share, with a mutex around its creation and
 * replacement.
 */
#include "CultureHelper.h"

#include <mutex>

namespace OrvHelper::CultureHelper {

namespace {

std::mutex loaderMutex;
std::shared_ptr<const platform::ResourceLoader> sharedLoader;

} // namespace

std::shared_ptr<const platform::ResourceLoader> ResourceLoader()
{
    const std::lock_guard lock(loaderMutex);
    if (!sharedLoader)
        sharedLoader = std::make_shared<const platform::ResourceLoader>();
    // The caller gets its own reference, so a loader replaced by SetResourceLoader lives on until
    // lookups already using it are done.
    return sharedLoader;
}

void SetResourceLoader(std::shared_ptr<const platform::ResourceLoader> loader)
{
    const std::lock_guard lock(loaderMutex);
    sharedLoader = std::move(loader);
}

} // namespace OrvHelper::CultureHelper
