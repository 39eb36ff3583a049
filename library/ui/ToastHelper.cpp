/*
 * Checks a toast document and hands it to the current notifier, if there is one. PopToast only
 * writes a document and passes it to PopCustomToast, so both kinds go through the same check;
 * ToString stands apart and turns a map into text.
 */
#include "ToastHelper.h"

#include "platform/Error.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace OrvHelper::ToastHelper {

platform::ToastNotification PopCustomToast(const QString& xml, const QString& tag, const QString& group)
{
    // The document is read to its end only to see that it parses; nothing is kept but whether an
    // element was met. An error also makes atEnd true, so the loop ends on a broken document.
    QXmlStreamReader reader(xml);
    bool hasRoot = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            hasRoot = true;
    }
    // A failure before the first element is reported as "no element", a later one with the
    // reader's own text.
    if (reader.hasError() || !hasRoot)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The toast's document does not load: %1")
                                  .arg(hasRoot ? reader.errorString() : QStringLiteral("no element")));
    platform::ToastNotification toast{xml, tag, group};
    if (platform::ToastNotifier* notifier = platform::ToastNotifier::current())
        notifier->show(toast);
    return toast;
}

platform::ToastNotification PopToast(const QString& title, const QString& content, const QString& tag,
                                     const QString& group)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("toast"));
    writer.writeAttribute(QStringLiteral("activationType"), QStringLiteral("foreground"));
    writer.writeStartElement(QStringLiteral("visual"));
    writer.writeStartElement(QStringLiteral("binding"));
    writer.writeAttribute(QStringLiteral("template"), QStringLiteral("ToastGeneric"));
    // The writer escapes the text, so a title such as "a < b" still gives a well-formed document.
    writer.writeTextElement(QStringLiteral("text"), title);
    writer.writeTextElement(QStringLiteral("text"), content);
    writer.writeEndElement(); // binding
    writer.writeEndElement(); // visual
    writer.writeEndElement(); // toast
    return PopCustomToast(xml, tag, group);
}

QString ToString(const QVariantMap& values)
{
    QStringList lines;
    // QVariantMap is ordered by key, so the lines are too: b = 2 and a = 1 give "a: 1", then "b:
    // 2". A value with no text form leaves nothing after the colon.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines << it.key() + QStringLiteral(": ") + it.value().toString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace OrvHelper::ToastHelper
