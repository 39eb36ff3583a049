#pragma once

#include "platform/Storage.h"
#include "platform/packages/Package.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSizeF>

#include <memory>
#include <optional>
#include <stop_token>

// The logo of a package's first application-list entry. Blocking; none when the package has no entry
// or anything fails.
namespace Karvello::KarvelloHelper {

inline constexpr double DefaultLogoSizeX = 48.0;
inline QSizeF DefaultLogoSize()
{
    return {DefaultLogoSizeX, DefaultLogoSizeX};
}

// The encoded image, open for reading.
std::unique_ptr<QIODevice> GetLogoStream(const std::optional<platform::Package>& package,
                                         QSizeF size = DefaultLogoSize());
std::optional<QByteArray> GetLogoAsByteArry(const std::optional<platform::Package>& package,
                                            QSizeF size = DefaultLogoSize());
std::optional<QImage> GetLogo(const std::optional<platform::Package>& package, QSizeF size = DefaultLogoSize());

// Writes the logo over the file fileName in parentFolder (an existing one is first replaced by an empty
// file) and returns the file; none, touching nothing, when there is no logo. Write errors reach the caller.
std::optional<platform::StorageFile> SaveLogo(const platform::Package& package, QSizeF size,
                                              const platform::StorageFolder& parentFolder, const QString& fileName,
                                              int bufferSize, std::stop_token cancellationToken);

} // namespace Karvello::KarvelloHelper
