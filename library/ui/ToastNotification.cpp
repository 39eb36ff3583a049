#include "ToastNotification.h"

#include "platform/Notifications.h"

#include <QXmlStreamWriter>

namespace OrvHelper::UI {

namespace {
// Each line break of the text as one line feed. A reader of the document turns every carriage return
// into a line feed of its own, so that "\n\r" or a lone "\r" would show as more breaks than meant.
QString oneFeedPerBreak(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

QString ToastNotificationXml(const QString& assetsImageFileName, const QString& text, NotificationAudioNames audioName,
                             const QString& argument)
{
    // The template of one text line, with an image before it when there is one.
    const bool withImage = !assetsImageFileName.isEmpty();
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("toast"));
    writer.writeAttribute(QStringLiteral("duration"), QStringLiteral("short"));
    if (!argument.isEmpty())
        writer.writeAttribute(QStringLiteral("launch"), argument);
    writer.writeStartElement(QStringLiteral("visual"));
    writer.writeStartElement(QStringLiteral("binding"));
    writer.writeAttribute(QStringLiteral("template"),
                          withImage ? QStringLiteral("ToastImageAndText01") : QStringLiteral("ToastText01"));
    if (withImage) {
        writer.writeEmptyElement(QStringLiteral("image"));
        writer.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
        writer.writeAttribute(QStringLiteral("src"), QStringLiteral("ms-appx:///assets/%1").arg(assetsImageFileName));
        writer.writeAttribute(QStringLiteral("alt"), QStringLiteral("logo"));
    }
    writer.writeStartElement(QStringLiteral("text"));
    writer.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    writer.writeCharacters(oneFeedPerBreak(text));
    writer.writeEndElement(); // text
    writer.writeEndElement(); // binding
    writer.writeEndElement(); // visual
    writer.writeEmptyElement(QStringLiteral("audio"));
    writer.writeAttribute(QStringLiteral("src"),
                          QStringLiteral("ms-winsoundevent:Notification.%1").arg(SoundName(audioName)));
    writer.writeEndElement(); // toast
    return xml;
}

void ShowToastNotification(const QString& assetsImageFileName, const QString& text, NotificationAudioNames audioName,
                           const QString& argument)
{
    const QString xml = ToastNotificationXml(assetsImageFileName, text, audioName, argument);
    if (platform::ToastNotifier* notifier = platform::ToastNotifier::current())
        notifier->show({xml, {}, {}});
}

void ShowToastNotification(const QString& text, NotificationAudioNames audioName, const QString& argument)
{
    ShowToastNotification(QString(), text, audioName, argument);
}

} // namespace OrvHelper::UI
