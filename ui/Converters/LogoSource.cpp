/*
 * Builds a base64 data address from the logo's unchanged bytes, typed by the format the image
 * reader detects: a PNG gets image/png.
 */
#include "LogoSource.h"

#include <QBuffer>
#include <QImageReader>

namespace Karvello::Ui {

QString LogoSource(const QByteArray& logo)
{
    if (logo.isEmpty())
        return {};
    QByteArray bytes = logo;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {};
    return QStringLiteral("data:") + QString::fromLatin1(reader.format().prepend("image/")) +
           QStringLiteral(";base64,") + QString::fromLatin1(logo.toBase64());
}

} // namespace Karvello::Ui
