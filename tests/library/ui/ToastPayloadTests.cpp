#include "library/ui/NotificationAudioNames.h"
#include "library/ui/ToastHelper.h"
#include "library/ui/ToastNotification.h"

#include "platform/Error.h"
#include "platform/Notifications.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OrvHelper;
using UI::NotificationAudioNames;

namespace {

// Keeps what would have been shown.
class RecordingNotifier : public platform::ToastNotifier {
public:
    RecordingNotifier() { setCurrent(this); }
    ~RecordingNotifier() override { setCurrent(nullptr); }
    void show(const platform::ToastNotification& toast) override { shown.push_back(toast); }
    std::vector<platform::ToastNotification> shown;
};

TEST(ToastPayload, ImageTextAndSoundAsTheTemplateGivesThem)
{
    RecordingNotifier notifier;
    UI::ShowToastNotification(QStringLiteral("symbol_ok.png"), QStringLiteral("T"), NotificationAudioNames::Default,
                              QString());
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].xml.toStdString(),
              "<toast duration=\"short\"><visual><binding template=\"ToastImageAndText01\">"
              "<image id=\"1\" src=\"ms-appx:///assets/symbol_ok.png\" alt=\"logo\"/><text id=\"1\">T</text>"
              "</binding></visual><audio src=\"ms-winsoundevent:Notification.Default\"/></toast>");
    EXPECT_TRUE(notifier.shown[0].tag.isEmpty());
    EXPECT_TRUE(notifier.shown[0].group.isEmpty());
}

TEST(ToastPayload, WithoutImageWithArgumentAndEscapedTexts)
{
    RecordingNotifier notifier;
    UI::ShowToastNotification(QStringLiteral("Saved <Notes> & \"more\""), NotificationAudioNames::SMS,
                              QStringLiteral("page=a&b"));
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].xml.toStdString(),
              "<toast duration=\"short\" launch=\"page=a&amp;b\"><visual><binding template=\"ToastText01\">"
              "<text id=\"1\">Saved &lt;Notes&gt; &amp; &quot;more&quot;</text></binding></visual>"
              "<audio src=\"ms-winsoundevent:Notification.SMS\"/></toast>");
}

TEST(ToastPayload, EmptyTextStillHasItsTextElement)
{
    EXPECT_EQ(UI::ToastNotificationXml(QString(), QString(), NotificationAudioNames::Mail, QString()).toStdString(),
              "<toast duration=\"short\"><visual><binding template=\"ToastText01\"><text id=\"1\"></text>"
              "</binding></visual><audio src=\"ms-winsoundevent:Notification.Mail\"/></toast>");
}

TEST(ToastPayload, SoundNames)
{
    const std::vector<std::pair<NotificationAudioNames, const char*>> cases = {
        {NotificationAudioNames::Default, "Default"},
        {NotificationAudioNames::IM, "IM"},
        {NotificationAudioNames::Mail, "Mail"},
        {NotificationAudioNames::Reminder, "Reminder"},
        {NotificationAudioNames::SMS, "SMS"},
        {NotificationAudioNames::Looping_Alarm, "Looping.Alarm"},
        {NotificationAudioNames::Looping_Alarm2, "Looping.Alarm2"},
        {NotificationAudioNames::Looping_Alarm10, "Looping.Alarm10"},
        {NotificationAudioNames::Looping_Call, "Looping.Call"},
        {NotificationAudioNames::Looping_Call2, "Looping.Call2"},
        {NotificationAudioNames::Looping_Call10, "Looping.Call10"},
    };
    for (const auto& [name, sound] : cases)
        EXPECT_EQ(UI::SoundName(name).toStdString(), sound) << static_cast<int>(name);
    EXPECT_EQ(static_cast<int>(NotificationAudioNames::Looping_Alarm10), 14);
    EXPECT_EQ(static_cast<int>(NotificationAudioNames::Looping_Call10), 24);
}

TEST(ToastHelper, PopToastShowsTheGenericTemplateWithTagAndGroup)
{
    RecordingNotifier notifier;
    const platform::ToastNotification toast = ToastHelper::PopToast(QStringLiteral("Title"), QStringLiteral("A & B"),
                                                                    QStringLiteral("t"), QStringLiteral("g"));
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].xml, toast.xml);
    EXPECT_EQ(toast.xml.toStdString(),
              "<toast activationType=\"foreground\"><visual><binding template=\"ToastGeneric\">"
              "<text>Title</text><text>A &amp; B</text></binding></visual></toast>");
    EXPECT_EQ(notifier.shown[0].tag, QStringLiteral("t"));
    EXPECT_EQ(notifier.shown[0].group, QStringLiteral("g"));
}

TEST(ToastHelper, PopCustomToastRefusesADocumentThatDoesNotLoad)
{
    RecordingNotifier notifier;
    for (const char* xml : {"<toast><visual></toast>", "", "<toast/><toast/>"}) {
        EXPECT_THROW(ToastHelper::PopCustomToast(QString::fromUtf8(xml)), platform::Error) << xml;
    }
    EXPECT_TRUE(notifier.shown.empty());
    ToastHelper::PopCustomToast(QStringLiteral("<toast><visual/></toast>"));
    EXPECT_EQ(notifier.shown.size(), 1u);
}

TEST(ToastHelper, ToStringJoinsLinesWithoutATrailingFeed)
{
    EXPECT_EQ(ToastHelper::ToString({}), QString());
    const QVariantMap values{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("two")}};
    EXPECT_EQ(ToastHelper::ToString(values), QStringLiteral("a: 1\nb: two"));
}

} // namespace
