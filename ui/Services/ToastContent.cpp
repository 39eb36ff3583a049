/*
 * Picks the elements a toast needs out of its XML by name, at whatever depth they stand, and
 * separately maps an image source to a symbol name or a resource path.
 */
#include "ToastContent.h"

#include <QXmlStreamReader>

namespace Karvello::Ui {

ToastContent parseToast(const QString& xml)
{
    ToastContent content;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == QLatin1String("toast")) {
            content.longDuration = attributes.value(QLatin1String("duration")) == QLatin1String("long");
            content.launch = attributes.value(QLatin1String("launch")).toString();
        } else if (name == QLatin1String("image")) {
            // Later images count only while no source has been found.
            if (content.imageSource.isEmpty())
                content.imageSource = attributes.value(QLatin1String("src")).toString();
        } else if (name == QLatin1String("text")) {
            // Gathers the text of nested elements too; by default a child element would raise an
            // error and end the reading.
            content.texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return content;
}

ToastImage toastImage(const QString& imageSource)
{
    static const QString assets = QStringLiteral("ms-appx:///assets/");
    if (imageSource == assets + QLatin1String("symbol_ok.png"))
        return {QStringLiteral("ok"), {}};
    if (imageSource == assets + QLatin1String("symbol_error.png"))
        return {QStringLiteral("error"), {}};
    static const QString own = QStringLiteral("ms-appx:///");
    if (imageSource.startsWith(own) && !imageSource.contains(QLatin1String("..")))
        return {{}, QStringLiteral("qrc:/") + imageSource.mid(own.size())};
    return {};
}

} // namespace Karvello::Ui
