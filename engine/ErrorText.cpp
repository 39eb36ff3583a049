#include "ErrorText.h"

#include "platform/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Karvello::Helper {

namespace {

QString typeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

QString kindName(platform::ErrorKind kind)
{
    switch (kind) {
    case platform::ErrorKind::NotFound:
        return QStringLiteral("NotFound");
    case platform::ErrorKind::AlreadyExists:
        return QStringLiteral("AlreadyExists");
    case platform::ErrorKind::WrongType:
        return QStringLiteral("WrongType");
    case platform::ErrorKind::InvalidName:
        return QStringLiteral("InvalidName");
    case platform::ErrorKind::AccessDenied:
        return QStringLiteral("AccessDenied");
    case platform::ErrorKind::Io:
        return QStringLiteral("Io");
    case platform::ErrorKind::Corrupt:
        return QStringLiteral("Corrupt");
    case platform::ErrorKind::Unsupported:
        return QStringLiteral("Unsupported");
    case platform::ErrorKind::InvalidArgument:
        return QStringLiteral("InvalidArgument");
    case platform::ErrorKind::NotSupported:
        return QStringLiteral("NotSupported");
    case platform::ErrorKind::Canceled:
        return QStringLiteral("Canceled");
    }
    return QString::number(int(kind));
}

} // namespace

QString ErrorFullText(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        QString text =
            typeName(typeid(e)) + QStringLiteral(" (") + kindName(e.kind()) + QStringLiteral("): ") + e.message();
        if (!e.path().isEmpty())
            text += QStringLiteral("\r\nPath: ") + e.path();
        return text;
    } catch (const std::exception& e) {
        return typeName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An error of an unknown type");
    }
}

std::optional<QString> ErrorMessage(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        return e.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Karvello::Helper
