/*
 * Turns a caught error into text by rethrowing its exception_ptr and letting the first matching
 * catch clause choose the case. The person's texts go from the error to a key and from the key to
 * the localized string, with DatabaseReason choosing the key for SQLite errors. ErrorNotice builds
 * on ErrorMessage, while ErrorFullText shares only the rethrow and writes its technical text
 * without localizing it.
 */
#include "ErrorText.h"

#include "library/culture/CultureHelper.h"
#include "platform/Error.h"

#include <SQLiteCpp/Exception.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

namespace Karvello::Helper {

namespace {

QString typeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer has to be released with free
    // and not with delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A name that cannot be demangled is shown in its raw form, so the report still names a type.
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

QString text(const QString& key)
{
    return OrvHelper::CultureHelper::getLocalizedString(key);
}

} // namespace

QString DatabaseReason(int code)
{
    // SQLite keeps the primary result code in the low byte of an extended one. SQLITE_IOERR_READ
    // is 266, and 266 & 0xff is 10, SQLITE_IOERR, so the extended variants need no cases of their
    // own.
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Error_Corrupt");
    case SQLITE_FULL:
        return QStringLiteral("Error_NoSpace");
    case SQLITE_READONLY:
        return QStringLiteral("Error_ReadOnly");
    case SQLITE_PERM:
    case SQLITE_AUTH:
    // The folder refuses the file or its journal: a missing folder is told before a database opens.
    case SQLITE_CANTOPEN:
        return QStringLiteral("Error_AccessDenied");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Error_Busy");
    case SQLITE_IOERR:
        return QStringLiteral("Error_Io");
    default:
        return QStringLiteral("UnexpectedError");
    }
}

std::optional<QString> ErrorMessage(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        return text(e.reason());
    } catch (const SQLite::Exception& e) {
        return text(DatabaseReason(e.getErrorCode()));
    } catch (const nlohmann::json::exception&) {
        return text(QStringLiteral("Error_Corrupt"));
    } catch (const std::bad_alloc&) {
        return text(QStringLiteral("Error_NoMemory"));
    } catch (...) {
        return text(QStringLiteral("UnexpectedError"));
    }
}

QString ErrorNotice(const std::exception_ptr& error)
{
    // No error gives an empty notice here, and the null check below then keeps the null pointer
    // from being rethrown.
    QString notice = ErrorMessage(error).value_or(QString());
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        if (!e.path().isEmpty())
            notice += QStringLiteral("\n\n") + e.path();
    } catch (...) {
        // Only a platform::Error has a place to name.
    }
    return notice;
}

QString ErrorFullText(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        // The local text hides the localizing function of the same name inside this handler.
        QString text = typeName(typeid(e)) + QStringLiteral(" (") + platform::kindName(e.kind()) +
                       QStringLiteral("): ") + e.message();
        if (!e.path().isEmpty())
            text += QStringLiteral("\r\nPath: ") + e.path();
        return text;
    } catch (const std::exception& e) {
        // For a polymorphic type, typeid on the reference gives the thrown type and not the caught
        // base: a std::runtime_error is reported under its own name.
        return typeName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An error of an unknown type");
    }
}

} // namespace Karvello::Helper
