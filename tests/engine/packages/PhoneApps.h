#pragma once

#include "TestPhone.h"

#include <QString>

// Applications laid out on a test phone: modern ones by their manifest, legacy ones by a product id,
// each with its data folder where a test wants one.
namespace testing_support {

inline const QString notesFamily = QStringLiteral("Orvane.Notes_19dac5m78p6ew");
inline const QString notesFullName = QStringLiteral("Orvane.Notes_1.0.0.0_arm__19dac5m78p6ew");
inline const QString notesLocation = QStringLiteral("C:\\Data\\Programs\\WindowsApps\\Notes");
inline const QString notesData = QStringLiteral("U:\\Users\\DefApps\\APPDATA\\Local\\Packages\\") + notesFamily;

inline const QString weatherGuid = QStringLiteral("{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}");
inline const QString weatherName = QStringLiteral("6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071");
inline const QString weatherFullName = weatherName + QStringLiteral("_1.0.0.0");
inline const QString weatherLocation = QStringLiteral("C:\\Data\\Programs\\") + weatherGuid;
inline const QString weatherData = QStringLiteral("D:\\WPSystem\\AppData\\") + weatherGuid;

// The bytes of the notes application's 48 by 48 logo file.
inline const QByteArray notesLogo = QByteArrayLiteral("notes logo at 48");

// Orvane Notes in C:\Data\Programs\WindowsApps\Notes with its logo file, the data folder on U: when asked.
void installNotes(const TestPhone& phone, bool withData = true, const Appx& appx = Appx());
// Tarnwick Weather, a legacy phone package in C:\Data\Programs, its data folder on D: when asked.
void installWeather(const TestPhone& phone, bool withData = true);

// The host path below the phone of a phone path ("C:\Data" -> "C/Data").
std::filesystem::path onPhone(const QString& phonePath);

} // namespace testing_support
