// What a person reads of an error, from failures that really happen: in the interface's language, in
// words of its own, never the error's kind, a library's or the system's message, nor a path; the
// technical text keeps those for the report's details.
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include "engine/AppBackupInfo.h"
#include "engine/ErrorText.h"
#include "engine/favorites/Favorite.h"

#include "library/culture/CultureHelper.h"
#include "platform/Error.h"
#include "platform/Storage.h"

#include <SQLiteCpp/Database.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <new>

using namespace Karvello;
using testing_support::TempDir;

namespace {

// Makes one culture's strings the current ones for as long as the object lives. The destructor
// sets no loader rather than the previous one, so two of these must not be nested: after the inner
// one ends, the outer one's strings are gone too. The strings are read from the source tree,
// through a path fixed when the tests are built.
struct Texts {
    explicit Texts(const QString& culture)
    {
        OrvHelper::CultureHelper::SetResourceLoader(std::make_shared<const platform::ResourceLoader>(
            culture, QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings")));
    }
    ~Texts() { OrvHelper::CultureHelper::SetResourceLoader(nullptr); }
};

// Runs `failing` and returns what it threw with its type intact, whatever that type is; the
// pointer keeps the exception alive after the handler ends. If nothing was thrown the pointer is
// null, which the test refuses, so a failure that stops happening cannot pass unnoticed.
std::exception_ptr caught(const std::function<void()>& failing)
{
    try {
        failing();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

struct Failure {
    const char* what;
    std::exception_ptr error;
    QString reason; // the key of the text a person reads
};

// Each failure made as it happens in use, on real files below temp.
std::vector<Failure> realFailures(const TempDir& temp)
{
    // The files and folders must be in place before the list below is built, because each lambda
    // runs at once, inside caught().
    temp.mkdir("backups");
    temp.write("backups/taken.zip", "x");
    temp.write("Favourites.json", "<html>not the favourites</html>");
    temp.write("Favorites.db", "this is not a database, only text that claims the name");
    temp.mkdir("locked");
    const platform::StorageFolder backups = platform::StorageFolder::fromPath(temp.qpath("backups"));
    // The missing folder has to stay first: the test reads its technical text through
    // failures.front(). A full drive and a read-only one cannot be arranged in a temporary folder,
    // so throwErrno() is given their error numbers, ENOSPC and EROFS, directly.
    std::vector<Failure> failures = {
        {"a backup folder that is gone", caught([&] { platform::StorageFolder::fromPath(temp.qpath("gone")); }),
         "Error_NotFound"},
        {"a file where a folder is needed",
         caught([&] { platform::StorageFolder::fromPath(temp.qpath("backups/taken.zip")); }), "Error_WrongType"},
        {"a name that is taken",
         caught([&] { backups.createFile("taken.zip", platform::CreationCollisionOption::FailIfExists); }),
         "Error_AlreadyExists"},
        {"a name with a slash",
         caught([&] { backups.createFile("a/b.zip", platform::CreationCollisionOption::FailIfExists); }),
         "Error_InvalidName"},
        {"a full drive",
         caught([&] { platform::throwErrno("Cannot write the archive", temp.qpath("backups/new.zip"), ENOSPC); }),
         "Error_NoSpace"},
        {"a read-only drive",
         caught([&] { platform::throwErrno("Cannot create", temp.qpath("backups/new.zip"), EROFS); }),
         "Error_ReadOnly"},
        {"a description that is not JSON",
         caught([] { AppBackupInfo::JsonDeserialize(QStringLiteral("{\"BackupName\": "), std::nullopt); }),
         "Error_Corrupt"},
        {"a favourites file that is not JSON", caught([&] {
             // Import() is a coroutine, so its exception surfaces when the wait ends; without the
             // wait there would be nothing to catch here.
             testing_support::wait(
                 Favorite::Import(platform::StorageFile::fromPath(temp.qpath("Favourites.json")), false));
         }),
         "Error_Corrupt"},
        {"the JSON library's own error", caught([] { (void)nlohmann::json::parse("{\"a\": [1,"); }), "Error_Corrupt"},
        {"a database that is not one", caught([&] {
             // SQLite does not read the file's header on opening. The constructor therefore
             // succeeds, and the first statement is what finds that this is no database.
             SQLite::Database db(temp.qpath("Favorites.db").toStdString(), SQLite::OPEN_READONLY);
             db.exec("select * from Favorite");
         }),
         "Error_Corrupt"},
        {"a canceled wait", caught([] { throw platform::OperationCanceledError(); }), "Error_Canceled"},
        {"no memory", caught([] { throw std::bad_alloc(); }), "Error_NoMemory"},
        {"something unforeseen", caught([] { throw std::logic_error("vector::_M_range_check: __n >= size()"); }),
         "UnexpectedError"},
        {"not even an exception", caught([] { throw 42; }), "UnexpectedError"},
    };
    {
        const testing_support::ReadOnlyFolder locked(temp.path() / "locked");
        // Permission bits do not hold back a superuser, so the case is added only if the folder
        // really refuses writing. The inner block ends the lock's life before the list is
        // returned.
        if (locked.holds())
            failures.push_back({"a folder that refuses new files", caught([&] {
                                    platform::StorageFolder::fromPath(temp.qpath("locked"))
                                        .createFile("new.zip", platform::CreationCollisionOption::FailIfExists);
                                }),
                                "Error_AccessDenied"});
    }
    return failures;
}

} // namespace

TEST(ErrorText, EachRealFailureIsToldInThePersonsLanguageWithoutItsTechnicalText)
{
    const TempDir temp;
    // Built once, before any culture is set, and then told in three languages. The text must
    // therefore be chosen when the error is told, not when it is thrown.
    const std::vector<Failure> failures = realFailures(temp);
    // Marks of a technical text: a kind or a type, a library's or the system's message, a path.
    const QRegularExpression technical(QStringLiteral(
        R"(platform::|std::|json\.exception|NotFound|AlreadyExists|WrongType|Io\b|\(.*\)|[/\\]|SQLite|sqlite)"));
    for (const QString culture : {"en-US", "ru-RU", "de-DE"}) {
        const Texts texts(culture);
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(f.what) + " in " + culture.toStdString());
            ASSERT_TRUE(f.error);
            // No message at all becomes an empty string, which fails the check of the closing mark
            // below instead of throwing here.
            const QString told = Helper::ErrorMessage(f.error).value_or(QString());
            EXPECT_EQ(told.toStdString(), OrvHelper::CultureHelper::getLocalizedString(f.reason).toStdString());
            // A key without a text comes back as the key itself. Both sides of the comparison
            // above would then be equal, so this check is what notices the missing text.
            EXPECT_NE(told.toStdString(), f.reason.toStdString()) << "a raw key";
            EXPECT_FALSE(technical.match(told).hasMatch()) << told.toStdString();
            EXPECT_TRUE(told.endsWith('.') || told.endsWith('?')) << told.toStdString();
            // A Russian text that was left in English would pass the other checks; asking for at
            // least one Cyrillic letter catches it.
            if (culture == "ru-RU")
                EXPECT_TRUE(told.contains(QRegularExpression(QStringLiteral("[а-яА-Я]")))) << told.toStdString();
        }
    }
    // The technical text, for the report's details, keeps the kind and the path.
    const Failure& gone = failures.front();
    // Asked for after the last Texts object is gone, so the technical text has to do without any
    // culture's strings.
    const QString details = Helper::ErrorFullText(gone.error);
    EXPECT_TRUE(details.startsWith("platform::Error (NotFound): ")) << details.toStdString();
    EXPECT_TRUE(details.endsWith("\r\nPath: " + temp.qpath("gone"))) << details.toStdString();
}

TEST(ErrorText, EveryKindOfPlatformErrorHasAPersonsTextInEachLanguage)
{
    // Counts through the enumeration's numbers and so relies on NotFound being the first kind,
    // Canceled the last, and no gaps between. A kind added after Canceled would not be visited
    // until this bound is moved.
    for (int kind = int(platform::ErrorKind::NotFound); kind <= int(platform::ErrorKind::Canceled); ++kind) {
        const platform::Error error(platform::ErrorKind(kind), QStringLiteral("technical"), QStringLiteral("/a/b"));
        // Without a closer reason, the key is built from the kind's name: NotFound gives
        // "Error_NotFound". Renaming a kind therefore means renaming its text in each language.
        EXPECT_EQ(error.reason(), "Error_" + platform::kindName(platform::ErrorKind(kind)));
        for (const QString culture : {"en-US", "ru-RU", "de-DE"}) {
            // The loader's own list of keys is asked, not the text, since a lookup of a missing
            // key still returns something.
            const platform::ResourceLoader loader(culture, QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings"));
            EXPECT_TRUE(loader.keys().contains(error.reason()))
                << error.reason().toStdString() << " in " << culture.toStdString();
        }
    }
    // The closer reasons that throwers give, and those the one piece gives other errors.
    for (const QString culture : {"en-US", "ru-RU", "de-DE"}) {
        const platform::ResourceLoader loader(culture, QStringLiteral(KARVELLO_SOURCE_DIR "/assets/strings"));
        // The list is kept by hand. "BackupFolderInUse" and "UnexpectedError" lack the "Error_"
        // prefix, so the loop over the kinds cannot reach them, and a new reason is checked only
        // once it is added here.
        for (const char* reason :
             {"Error_NoSpace", "Error_ReadOnly", "Error_BackupFolderMissing", "Error_FoldersOverlap",
              "BackupFolderInUse", "Error_NoMemory", "Error_Busy", "UnexpectedError"})
            EXPECT_TRUE(loader.keys().contains(QString::fromLatin1(reason)))
                << reason << " in " << culture.toStdString();
    }
    // A thrower that knows a closer reason keeps it through a rewording.
    const platform::Error full(platform::ErrorKind::Io, QStringLiteral("write"), QStringLiteral("/x"),
                               QStringLiteral("Error_NoSpace"));
    // Rewording replaces the message and the path but takes kind and reason from the first error.
    // If the reason were built anew from the kind, Io, the person would no longer read that the
    // drive is full.
    const platform::Error reworded(full, QStringLiteral("Cannot write the entry"), QStringLiteral("/y"));
    EXPECT_EQ(reworded.reason(), "Error_NoSpace");
    EXPECT_EQ(reworded.kind(), platform::ErrorKind::Io);
    EXPECT_EQ(reworded.path(), "/y");
}
