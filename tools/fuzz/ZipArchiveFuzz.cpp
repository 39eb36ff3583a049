// The ZIP reader on hostile archives: the directory read, every entry looked up and read through
// to its checksum, the listing's and the restore's ways through the helpers, and an update. A damaged
// archive must end in platform::Error, never in a crash; an entry that reads to its end without an
// error must be as long as its record says, and must still read so after the update.
#include "FuzzSupport.h"

#include "engine/RestorePlan.h"

#include "library/helpers/zip/ZipHelper.h"

#include "platform/Error.h"
#include "platform/archive/ZipArchive.h"

#include <QDir>
#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace {

// Entries are extracted only when their declared lengths add up to no more than this; longer
// archives are still listed and read, within the read budget.
constexpr quint64 kExtractLimit = quint64(8) << 20;
constexpr quint64 kReadBudget = quint64(32) << 20;

// A broken promise of the reader: reported as a crash, with what was expected.
#define expect(condition)                                                                                              \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "Expected: %s\n", #condition);                                                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Reads the entry to its end; an error is thrown by finish(). False once the budget is spent.
bool readThrough(platform::ZipArchiveEntry& entry, quint64& budget)
{
    const auto stream = entry.open();
    static char buffer[16384];
    quint64 total = 0;
    for (;;) {
        const qint64 got = stream->read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        total += quint64(got);
        if (total > budget) {
            stream->close();
            budget = 0;
            return false;
        }
    }
    stream->finish();
    budget -= total;
    expect(total == entry.length());
    return true;
}

struct Listing {
    quint64 declared = 0;    // the entries' lengths added up, each counted up to the extract limit
    std::vector<bool> sound; // by entry: it read to its end without an error
};

Listing listAndRead(const platform::StorageFile& file)
{
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    Listing listing;
    quint64 budget = kReadBudget;
    for (platform::ZipArchiveEntry* entry : archive.entries()) {
        listing.declared += std::min<quint64>(entry->length(), kExtractLimit + 1);
        listing.sound.push_back(false);
        platform::ZipArchiveEntry* found = archive.getEntry(entry->fullName());
        expect(found && found->fullName() == entry->fullName());
        (void)entry->name();
        if (budget == 0)
            continue;
        try {
            listing.sound.back() = readThrough(*entry, budget);
        } catch (const platform::Error&) {
        }
    }
    using namespace OrvHelper::ZipHelper;
    const QString appData = QStringLiteral("AppData/");
    try {
        (void)ReadFileAsText(archive, QStringLiteral("AppInfo.txt"), DefaultBufferSize);
    } catch (const platform::Error&) {
    }
    (void)ContainsFolderOrAnyEntry(archive, appData);
    (void)ContainsChildEntries(archive, appData);
    (void)GetChildEntries(archive, appData);
    (void)GetCompressedSize(archive, appData, {});
    (void)GetUncompressedSize(archive, QString(), {});
    archive.close();
    return listing;
}

QSet<QString> scratchNames()
{
    const QStringList names =
        QDir(fuzzing::scratch()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QSet<QString> set(names.begin(), names.end());
    set.remove(QStringLiteral("out"));
    return set;
}

// What a restore does: the checks, then the extraction into an empty folder. Nothing may land
// outside that folder.
void restore(const platform::StorageFile& file)
{
    const QSet<QString> before = scratchNames();
    for (const auto& [itemPath, childItemsOnly] :
         {std::pair{QString(), false}, std::pair{QStringLiteral("AppData/"), true}}) {
        const platform::StorageFolder out = fuzzing::emptyFolder(QStringLiteral("out"));
        try {
            const auto checked = Karvello::RestorePlan::check(file, itemPath, false, out, {});
            Karvello::RestorePlan::extract(*checked, out, {});
        } catch (const platform::Error&) {
        }
        const platform::StorageFolder again = fuzzing::emptyFolder(QStringLiteral("out"));
        try {
            OrvHelper::ZipHelper::UnZipToFolder(file, again, itemPath, childItemsOnly,
                                                OrvHelper::ZipHelper::DefaultBufferSize, {});
        } catch (const platform::Error&) {
        }
    }
    expect(scratchNames() == before);
}

// An update that adds an entry, after removing the first one for an input of odd length (so that the
// close rewrites the archive instead of appending). When the close succeeds, the archive reads back
// with the entry added, and every entry that read soundly before still does.
void update(const std::uint8_t* data, std::size_t size, std::vector<bool> sound)
{
    const platform::StorageFile file = fuzzing::writeInput(QStringLiteral("update.zip"), data, size);
    std::size_t expected = 0;
    try {
        platform::ZipArchive archive(file, platform::ZipArchiveMode::Update);
        std::vector<platform::ZipArchiveEntry*> entries = archive.entries();
        if (!entries.empty() && size % 2 == 1) {
            sound.erase(sound.begin());
            entries.front()->remove();
            entries.erase(entries.begin());
        }
        OrvHelper::ZipHelper::AddTextAsFile(archive, QStringLiteral("Added/entry.txt"), QStringLiteral("added"),
                                            platform::CompressionLevel::Optimal);
        expected = entries.size() + 1;
        archive.close();
    } catch (const platform::Error&) {
        return;
    }
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    const std::vector<platform::ZipArchiveEntry*> entries = archive.entries();
    expect(entries.size() == expected && entries.back()->fullName() == QStringLiteral("Added/entry.txt"));
    const auto stream = entries.back()->open();
    expect(stream->readAll() == "added");
    stream->finish();
    quint64 budget = kReadBudget;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (!sound[i] || budget == 0)
            continue;
        try {
            readThrough(*entries[i], budget);
        } catch (const platform::Error& error) {
            std::fprintf(stderr, "After the update: %s\n", qPrintable(error.message()));
            expect(!"an entry that read before the update reads after it");
        }
    }
    archive.close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::StorageFile file = fuzzing::writeInput(QStringLiteral("input.zip"), data, size);
    Listing listing;
    try {
        listing = listAndRead(file);
    } catch (const platform::Error&) {
        return 0; // the directory does not read
    }
    if (listing.declared <= kExtractLimit)
        restore(file);
    update(data, size, std::move(listing.sound));
    return 0;
}
