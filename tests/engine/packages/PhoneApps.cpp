/*
 * Lays out the two sample applications as files below a test phone's directory, with onPhone
 * turning each phone path into a host path. Installing again overwrites the same files, which is
 * how a test updates an application.
 */
#include "PhoneApps.h"

namespace testing_support {

std::filesystem::path onPhone(const QString& phonePath)
{
    QString relative = phonePath;
    // Dropping the colon and turning the slashes keeps the result relative. An absolute path
    // joined with / would replace the phone's directory instead of going below it.
    relative.remove(1, 1).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return relative.toStdString();
}

void installNotes(const TestPhone& phone, bool withData, const Appx& appx)
{
    phone.write(onPhone(notesLocation) / "AppxManifest.xml", appx.xml());
    phone.write(onPhone(notesLocation) / "Assets/Square44x44Logo.targetsize-48.png", notesLogo);
    // Tests that add up file sizes count on these 8 bytes.
    if (withData)
        phone.write(onPhone(notesData) / "LocalState/notes.txt", "my notes");
}

void installWeather(const TestPhone& phone, bool withData)
{
    phone.write(onPhone(weatherLocation) / "WMAppManifest.xml",
                wmAppManifest(weatherGuid, QStringLiteral("Tarnwick Weather")));
    if (withData)
        phone.write(onPhone(weatherData) / "IsolatedStore/cities.xml", "<cities/>");
}

} // namespace testing_support
