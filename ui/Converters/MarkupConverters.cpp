#include "MarkupConverters.h"

#include "library/converters/BooleanToVisibilityConverter.h"
#include "library/converters/ImageConverters.h"

#include <QCache>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace Karvello::Ui {

using namespace OrvHelper::Converters;

bool BooleanToVisibilityConverter::convert(const QVariant& value) const
{
    return OrvHelper::Converters::BooleanToVisibilityConverter().Convert(value, {}, {}, {}).value<Visibility>() ==
           Visibility::Visible;
}

namespace {

const QString ProviderName = QStringLiteral("logo");

// The decoded logos, by the digest of their bytes. The bytes stay, a few KiB each, so that an image
// dropped from the bounded cache of decoded ones is decoded again when it is asked for.
class DecodedLogos {
public:
    static DecodedLogos& instance()
    {
        static DecodedLogos logos;
        return logos;
    }

    // The key of the image the bytes decode to; empty when they decode to none.
    QString add(const QByteArray& bytes)
    {
        const QString key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        QMutexLocker lock(&m_lock);
        if (m_images.contains(key))
            return key;
        std::optional<QImage> image = decode(bytes);
        if (!image)
            return {};
        m_bytes.insert(key, bytes);
        insert(key, std::move(*image));
        return key;
    }

    QImage image(const QString& key)
    {
        QMutexLocker lock(&m_lock);
        if (const QImage* image = m_images.object(key))
            return *image;
        const auto bytes = m_bytes.constFind(key);
        if (bytes == m_bytes.cend())
            return {};
        std::optional<QImage> image = decode(*bytes);
        if (!image)
            return {};
        insert(key, *image);
        return *image;
    }

private:
    static std::optional<QImage> decode(const QByteArray& bytes)
    {
        const QVariant image = OrvHelper::Converters::BytesBitmapImageConverter().Convert(bytes, {}, {}, {});
        if (!image.isValid() || image.value<QImage>().isNull())
            return std::nullopt;
        return image.value<QImage>();
    }

    void insert(const QString& key, QImage image)
    {
        const auto cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
        m_images.insert(key, new QImage(std::move(image)), cost);
    }

    QMutex m_lock;
    // Decoded images, their cost in KiB: a few hundred logos of a phone's applications fit.
    QCache<QString, QImage> m_images{32 * 1024};
    QHash<QString, QByteArray> m_bytes;
};

// Gives the images by the keys the converter hands out; asked from the loading threads of images
// that load asynchronously.
class LogoProvider : public QQuickImageProvider {
public:
    LogoProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image = DecodedLogos::instance().image(id);
        if (!image.isNull() && requestedSize.isValid() &&
            (image.width() > requestedSize.width() || image.height() > requestedSize.height()))
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

QString BytesBitmapImageConverter::convert(const QVariant& value) const
{
    const QByteArray bytes = value.toByteArray();
    if (value.metaType() != QMetaType::fromType<QByteArray>() || bytes.isEmpty())
        return {};
    const QString key = DecodedLogos::instance().add(bytes);
    if (key.isEmpty())
        return {};
    if (QQmlEngine* engine = qmlEngine(this); engine && !engine->imageProvider(ProviderName))
        engine->addImageProvider(ProviderName, new LogoProvider);
    return QStringLiteral("image://") + ProviderName + QLatin1Char('/') + key;
}

} // namespace Karvello::Ui
