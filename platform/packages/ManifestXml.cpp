#include "ManifestXml.h"

#include "../Storage.h"

namespace platform::Manifests {

ManifestXml::ManifestXml(std::unique_ptr<FileStream> stream) : m_stream(std::move(stream)), m_reader(m_stream.get()) {}

std::unique_ptr<ManifestXml> ManifestXml::open(const StorageFolder& folder, const QString& fileName)
{
    try {
        const std::optional<StorageFile> file = folder.tryGetFile(fileName);
        if (!file)
            return nullptr;
        return std::unique_ptr<ManifestXml>(new ManifestXml(file->open(FileAccessMode::Read)));
    } catch (const Error&) {
        // An unreadable manifest is passed over like one that does not parse.
        return nullptr;
    }
}

bool ManifestXml::enterRoot(QStringView rootName)
{
    if (!m_reader.readNextStartElement() || m_reader.name() != rootName)
        return false;
    m_rootNamespace = m_reader.namespaceUri().toString();
    return true;
}

bool ManifestXml::inRootNamespace() const
{
    const QStringView ns = m_reader.namespaceUri();
    return ns.isEmpty() || ns == m_rootNamespace;
}

QString ManifestXml::attribute(QStringView name) const
{
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
        if (attribute.namespaceUri().isEmpty() && attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

bool ManifestXml::finish()
{
    while (!m_reader.atEnd())
        m_reader.readNext();
    return !m_reader.hasError() && !m_stream->failure();
}

} // namespace platform::Manifests
