// A backup's description "AppInfo.txt" on hostile text: a clean platform::Error or a record, and a
// record written out reads back to the same text.
#include "FuzzSupport.h"

#include "engine/AppBackupInfo.h"

#include "platform/Error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // As the description is read from its file or from the archive's entry.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Karvello::AppBackupInfoPtr record;
    try {
        record = Karvello::AppBackupInfo::JsonDeserialize(text, std::nullopt);
    } catch (const platform::Error&) {
        return 0;
    }
    if (!record)
        return 0;
    const QString written = record->JsonSerialize();
    const Karvello::AppBackupInfoPtr again = Karvello::AppBackupInfo::JsonDeserialize(written, std::nullopt);
    if (!again || again->JsonSerialize() != written)
        std::abort();
    return 0;
}
