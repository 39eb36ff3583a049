#pragma once

#include <QString>

namespace OrvHelper::UI {

// The sound of a toast.
enum class NotificationAudioNames {
    Default = 0,
    IM = 1,
    Mail = 2,
    Reminder = 3,
    SMS = 4,
    Looping_Alarm = 5,
    Looping_Alarm2 = 6,
    Looping_Alarm3 = 7,
    Looping_Alarm4 = 8,
    Looping_Alarm5 = 9,
    Looping_Alarm6 = 10,
    Looping_Alarm7 = 11,
    Looping_Alarm8 = 12,
    Looping_Alarm9 = 13,
    Looping_Alarm10 = 14,
    Looping_Call = 15,
    Looping_Call2 = 16,
    Looping_Call3 = 17,
    Looping_Call4 = 18,
    Looping_Call5 = 19,
    Looping_Call6 = 20,
    Looping_Call7 = 21,
    Looping_Call8 = 22,
    Looping_Call9 = 23,
    Looping_Call10 = 24,
};

// The sound's name: the member's name with every '_' replaced by '.' ("Looping.Alarm10").
QString SoundName(NotificationAudioNames audioName);

} // namespace OrvHelper::UI
