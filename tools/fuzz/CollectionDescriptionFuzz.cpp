// A collection's description "AppsInfo.txt" on hostile content: a clean platform::Error or a
// collection, and a collection saved reads back to the same file.
#include "FuzzSupport.h"

#include "engine/TextFiles.h"
#include "engine/collections/AppsBackupCollection.h"

#include "platform/Error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::StorageFile file = fuzzing::writeInput(QStringLiteral("AppsInfo.txt"), data, size);
    Karvello::AppsBackupCollectionPtr collection;
    try {
        collection = Karvello::AppsBackupCollection::Load(file);
    } catch (const platform::Error&) {
        return 0;
    }
    if (!collection)
        return 0;
    const platform::StorageFile saved = fuzzing::writeInput(QStringLiteral("saved.txt"), nullptr, 0);
    collection->Save(saved);
    const QByteArray written = Karvello::TextFiles::readAll(saved);
    Karvello::AppsBackupCollection::Load(saved)->Save(saved);
    if (Karvello::TextFiles::readAll(saved) != written)
        std::abort();
    return 0;
}
