// The publisher's name from a package's manifest. Element names are those of the default namespace
// declared on the root element (none when it declares none). Real legacy manifests declare one on the
// root and then write <App xmlns="" ...>, so App is also taken in no namespace.
#include "AppInformation.h"
#include "Packages.h"

#include "platform/FileStream.h"
#include "platform/Storage.h"

#include <QXmlStreamReader>

namespace Karvello::KarvelloHelper {

namespace {

struct Manifest {
    QXmlStreamReader& reader;
    QString defaultNamespace;

    bool isElement(QStringView name, bool orNoNamespace = false) const
    {
        if (reader.name() != name)
            return false;
        const QStringView ns = reader.namespaceUri();
        return ns == defaultNamespace || (orNoNamespace && ns.isEmpty());
    }

    std::optional<QString> attribute(QStringView name) const
    {
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.namespaceUri().isEmpty() && attribute.name() == name)
                return attribute.value().toString();
        }
        return std::nullopt;
    }
};

// Runs read on each child element of the current element until it answers a value; skips the rest.
template <typename Read> std::optional<QString> firstChild(Manifest& manifest, Read read)
{
    std::optional<QString> found;
    while (manifest.reader.readNextStartElement()) {
        if (!found)
            found = read();
        if (manifest.reader.tokenType() == QXmlStreamReader::StartElement)
            manifest.reader.skipCurrentElement();
    }
    return found;
}

std::optional<QString> legacyPublisher(Manifest& manifest)
{
    return firstChild(manifest, [&]() -> std::optional<QString> {
        if (!manifest.isElement(u"App", true))
            return std::nullopt;
        // An App without the attribute still decides: the publisher is then none.
        return manifest.attribute(u"Publisher").value_or(QString());
    });
}

std::optional<QString> modernPublisher(Manifest& manifest)
{
    return firstChild(manifest, [&]() -> std::optional<QString> {
        if (!manifest.isElement(u"Properties"))
            return std::nullopt;
        return firstChild(manifest,
                          [&]() -> std::optional<QString> {
                              if (!manifest.isElement(u"PublisherDisplayName"))
                                  return std::nullopt;
                              const QString text = manifest.reader.readElementText();
                              return text.isNull() ? QString(QLatin1String("")) : text;
                          })
            .value_or(QString());
    });
}

// The publisher named by the manifest file; null when it names none. Throws when the file does not
// read as a well-formed document.
QString readPublisher(const QString& path, bool legacy)
{
    const std::unique_ptr<platform::FileStream> stream =
        platform::StorageFile::fromPath(path).open(platform::FileAccessMode::Read);
    QXmlStreamReader reader(stream.get());
    if (!reader.readNextStartElement())
        throw platform::Error(platform::ErrorKind::Corrupt, QStringLiteral("The manifest has no root element"), path);
    Manifest manifest{reader, {}};
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
        if (declaration.prefix().isEmpty())
            manifest.defaultNamespace = declaration.namespaceUri().toString();
    }
    const std::optional<QString> publisher = legacy ? legacyPublisher(manifest) : modernPublisher(manifest);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError() || stream->failure())
        throw platform::Error(platform::ErrorKind::Corrupt,
                              QStringLiteral("The manifest cannot be read: ") + reader.errorString(), path);
    return publisher.value_or(QString());
}

} // namespace

QString GetPublisherName(const platform::Package& package, bool IsLegacyApp)
{
    if (!package.publisherDisplayName.isEmpty())
        return package.publisherDisplayName;
    const QString location = GetInstalledLocation(package).value_or(QString());
    const QString path = location + QLatin1Char('\\') +
                         (IsLegacyApp ? QStringLiteral("WMAppManifest.xml") : QStringLiteral("AppxManifest.xml"));
    const QString empty(QLatin1String(""));
    if (location.isEmpty() || !platform::fileExists(path))
        return empty;
    try {
        return readPublisher(path, IsLegacyApp);
    } catch (const platform::Error&) {
        return empty;
    }
}

} // namespace Karvello::KarvelloHelper
