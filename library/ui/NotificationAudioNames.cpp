/*
 * Turns a sound into its name, the first five by a switch and the looping ones by their distance
 * from the first of their kind. The looping members must therefore stay consecutive, with the
 * alarms before the calls.
 */
#include "NotificationAudioNames.h"

namespace OrvHelper::UI {

QString SoundName(NotificationAudioNames audioName)
{
    const int value = static_cast<int>(audioName);
    switch (audioName) {
    case NotificationAudioNames::Default:
        return QStringLiteral("Default");
    case NotificationAudioNames::IM:
        return QStringLiteral("IM");
    case NotificationAudioNames::Mail:
        return QStringLiteral("Mail");
    case NotificationAudioNames::Reminder:
        return QStringLiteral("Reminder");
    case NotificationAudioNames::SMS:
        return QStringLiteral("SMS");
    default:
        break;
    }
    // A value outside the enum gives its number as text, so 25 becomes "25".
    if (value < 0 || value > static_cast<int>(NotificationAudioNames::Looping_Call10))
        return QString::number(value);
    // The looping sounds: the first of each kind has no number, the others 2 to 10.
    const bool alarm = value < static_cast<int>(NotificationAudioNames::Looping_Call);
    // Looping_Alarm10 gives 14 - 5 + 1 = 10, and Looping_Call gives 15 - 15 + 1 = 1, which is left
    // off the name.
    const int number =
        value - static_cast<int>(alarm ? NotificationAudioNames::Looping_Alarm : NotificationAudioNames::Looping_Call) +
        1;
    const QString name = alarm ? QStringLiteral("Looping.Alarm") : QStringLiteral("Looping.Call");
    return number == 1 ? name : name + QString::number(number);
}

} // namespace OrvHelper::UI
