/*
 * Fetches a package's logo as encoded bytes and offers them as a stream, a decoded image or a
 * saved file. GetLogoAsByteArry is the source of all three: it turns a missing package, an empty
 * entry list or a std::exception into none, which the others pass on.
 */
#include "Logos.h"

#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StreamHelper.h"

#include <QBuffer>

namespace Karvello::KarvelloHelper {

std::unique_ptr<QIODevice> GetLogoStream(const std::optional<platform::Package>& package, QSizeF size)
{
    const std::optional<QByteArray> bytes = GetLogoAsByteArry(package, size);
    if (!bytes)
        return nullptr;
    auto stream = std::make_unique<QBuffer>();
    // The data must be set before opening, as QBuffer refuses it once open. The buffer shares
    // ownership of the bytes, so the stream may outlive the local array.
    stream->setData(*bytes);
    stream->open(QIODevice::ReadOnly);
    return stream;
}

std::optional<QByteArray> GetLogoAsByteArry(const std::optional<platform::Package>& package, QSizeF size)
{
    if (!package || package->appListEntries.empty())
        return std::nullopt;
    try {
        return package->appListEntries.front().logo(size);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QImage> GetLogo(const std::optional<platform::Package>& package, QSizeF size)
{
    const std::optional<QByteArray> bytes = GetLogoAsByteArry(package, size);
    if (!bytes)
        return std::nullopt;
    QImage image;
    // Bytes that Qt cannot decode also give none, so an image can be missing where
    // GetLogoAsByteArry has a result.
    if (!image.loadFromData(*bytes))
        return std::nullopt;
    return image;
}

std::optional<platform::StorageFile> SaveLogo(const platform::Package& package, QSizeF size,
                                              const platform::StorageFolder& parentFolder, const QString& fileName,
                                              int bufferSize, std::stop_token cancellationToken)
{
    // The logo is fetched before the file is recreated; the other way round, a package without a
    // logo would cost the existing file its content.
    const std::unique_ptr<QIODevice> stream = GetLogoStream(package, size);
    if (!stream)
        return std::nullopt;
    platform::StorageFile file = OrvHelper::StorageHelper::ReCreateFile(parentFolder, fileName);
    OrvHelper::StreamHelper::OverwriteFile(*stream, file, bufferSize, std::move(cancellationToken));
    return file;
}

} // namespace Karvello::KarvelloHelper
