#pragma once

#include "../FileStream.h"

#include <QString>
#include <QXmlStreamReader>

#include <memory>

namespace platform {
class StorageFolder;
}

namespace platform::Manifests {

// A manifest file opened for reading with an XML reader over it. The reader streams from the file and
// does not fetch external entities.
class ManifestXml {
public:
    // None when the folder holds no file of that name or it cannot be opened.
    static std::unique_ptr<ManifestXml> open(const StorageFolder& folder, const QString& fileName);

    QXmlStreamReader& reader() { return m_reader; }

    // Moves to the root element; false when the document has none or it is not named rootName.
    bool enterRoot(QStringView rootName);
    // True when the current element is in the root element's namespace or in none.
    bool inRootNamespace() const;
    // The attribute of the current element without a namespace prefix; empty when it has none.
    QString attribute(QStringView name) const;
    // Reads to the end of the document; true when all of it was well-formed and the file read without error.
    bool finish();

private:
    explicit ManifestXml(std::unique_ptr<FileStream> stream);

    std::unique_ptr<FileStream> m_stream;
    QXmlStreamReader m_reader;
    QString m_rootNamespace;
};

} // namespace platform::Manifests
