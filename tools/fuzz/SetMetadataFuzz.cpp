// A Zelvrant set's "metadata.json" on hostile content: a clean platform::Error or a set, and a set
// saved reads back to the same file.
#include "FuzzSupport.h"

#include "engine/TextFiles.h"
#include "engine/conversion/DataBackupInfo.h"

#include "platform/Error.h"

#include <cstdlib>

using Karvello::ZelvrantConvert::DataBackupInfoCollection;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::StorageFile file = fuzzing::writeInput(QStringLiteral("metadata.json"), data, size);
    std::shared_ptr<DataBackupInfoCollection> set;
    try {
        set = DataBackupInfoCollection::Load(file);
    } catch (const platform::Error&) {
        return 0;
    }
    if (!set)
        return 0;
    const platform::StorageFile saved = fuzzing::writeInput(QStringLiteral("saved.json"), nullptr, 0);
    set->Save(saved);
    const QByteArray written = Karvello::TextFiles::readAll(saved);
    DataBackupInfoCollection::Load(saved)->Save(saved);
    if (Karvello::TextFiles::readAll(saved) != written)
        std::abort();
    return 0;
}
