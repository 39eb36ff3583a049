// The logo of an application-list entry. The manifest names a logo without the qualifiers that its
// files carry ("Assets\Logo.png" stands for "Assets\Logo.scale-200.png", "Assets\Logo.targetsize-48.png",
// ...); of the files of the first logo that has any, the one that fits the size asked for is read.
#include "Package.h"

#include "../FileStream.h"
#include "../Storage.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace platform {
namespace {

struct Candidate {
    StorageFile file;
    int pixels = 0;      // the side of the image in pixels, as its qualifiers tell
    int decorations = 0; // altform and theme variants: taken only when no plain file fits as well
};

// The folder and the file name that a path inside the package names; none for a path that could lead
// out of it (absolute, with a drive, with "." or ".." or empty components).
std::optional<std::pair<QString, QString>> splitInsidePackage(const QString& installedLocation, const QString& path)
{
    const QStringList components =
        QString(path.trimmed()).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'));
    for (const QString& component : components) {
        if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String("..") ||
            component.contains(QLatin1Char(':')) || component.contains(QChar(0)))
            return std::nullopt;
    }
    QString folder = installedLocation;
    for (qsizetype i = 0; i + 1 < components.size(); ++i)
        folder += QLatin1Char('\\') + components[i];
    return std::pair{folder, components.last()};
}

// The side in pixels of the file for a logo of baseSize at scale 100, when fileName is one of the logo's
// files; none otherwise, and for the high-contrast variants.
std::optional<std::pair<int, int>> qualifiedSize(const QString& fileName, const QString& logoName, int baseSize)
{
    if (fileName.compare(logoName, Qt::CaseInsensitive) == 0)
        return std::pair{baseSize, 0};
    const qsizetype dot = logoName.lastIndexOf(QLatin1Char('.'));
    const QString stem = (dot < 0 ? logoName : logoName.left(dot)) + QLatin1Char('.');
    const QString extension = dot < 0 ? QString() : logoName.mid(dot);
    if (fileName.size() <= stem.size() + extension.size() || !fileName.startsWith(stem, Qt::CaseInsensitive) ||
        !fileName.endsWith(extension, Qt::CaseInsensitive))
        return std::nullopt;

    const QString qualifiers = fileName.mid(stem.size(), fileName.size() - stem.size() - extension.size());
    std::optional<int> scale;
    std::optional<int> targetSize;
    int decorations = 0;
    for (const QString& qualifier : qualifiers.split(QLatin1Char('_'))) {
        const qsizetype dash = qualifier.indexOf(QLatin1Char('-'));
        if (dash <= 0 || dash + 1 == qualifier.size())
            return std::nullopt;
        const QString key = qualifier.left(dash).toLower();
        const QString value = qualifier.mid(dash + 1).toLower();
        bool number = false;
        const int n = value.toInt(&number);
        if (key == QLatin1String("scale") || key == QLatin1String("targetsize")) {
            if (!number || n <= 0 || n > 4096)
                return std::nullopt;
            (key == QLatin1String("scale") ? scale : targetSize) = n;
        } else if (key == QLatin1String("contrast")) {
            if (value != QLatin1String("standard"))
                return std::nullopt;
        } else if (key == QLatin1String("altform") || key == QLatin1String("theme")) {
            ++decorations;
        }
    }
    if (targetSize)
        return std::pair{*targetSize, decorations};
    return std::pair{scale ? int(std::lround(baseSize * *scale / 100.0)) : baseSize, decorations};
}

std::vector<Candidate> candidatesFor(const QString& installedLocation, const LogoReference& logo)
{
    std::vector<Candidate> candidates;
    const auto place = splitInsidePackage(installedLocation, logo.path);
    if (!place)
        return candidates;
    // Storage resolves the folder without following a link and lists no link, so nothing outside the
    // package is reached.
    const std::optional<StorageFolder> folder = StorageFolder::tryFromPath(place->first);
    if (!folder)
        return candidates;
    for (StorageFile& file : folder->files()) {
        if (const auto size = qualifiedSize(file.name(), place->second, logo.baseSize))
            candidates.push_back({std::move(file), size->first, size->second});
    }
    return candidates;
}

// The smallest that is at least `pixels` large, else the largest; plain files before decorated ones.
const Candidate& bestFit(const std::vector<Candidate>& candidates, int pixels)
{
    auto rank = [pixels](const Candidate& c) {
        const bool fits = c.pixels >= pixels;
        return std::tuple{!fits, fits ? c.pixels : -c.pixels, c.decorations};
    };
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });
}

QByteArray placeholder(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(QColor(0x76, 0x76, 0x76));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readWhole(const StorageFile& file)
{
    const std::unique_ptr<FileStream> stream = file.open(FileAccessMode::Read);
    const QByteArray bytes = stream->readAll();
    if (stream->failure())
        stream->throwFailure();
    stream->finish();
    return bytes;
}

} // namespace

QByteArray AppListEntry::logo(QSizeF size) const
{
    const double side = std::max(size.width(), size.height());
    const int pixels = int(std::ceil(std::isfinite(side) ? std::clamp(side, 1.0, 1024.0) : 1.0));
    for (const LogoReference& reference : logos) {
        const std::vector<Candidate> candidates = candidatesFor(installedLocation, reference);
        if (!candidates.empty())
            return readWhole(bestFit(candidates, pixels).file);
    }
    return placeholder(pixels);
}

} // namespace platform
