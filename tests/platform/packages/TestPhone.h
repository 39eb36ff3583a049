#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>

namespace testing_support {

// A phone of the test's own in a temporary folder; KARVELLO_PHONE points at it while it lives.
class TestPhone {
public:
    TestPhone();
    ~TestPhone();
    TestPhone(const TestPhone&) = delete;
    TestPhone& operator=(const TestPhone&) = delete;

    const TempDir& dir() const { return m_dir; }
    // Writes a file at a path below the phone folder ("C/Data/Programs/...").
    void write(const std::filesystem::path& relative, const QByteArray& content) const
    {
        m_dir.write(relative, content);
    }

private:
    TempDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// An "AppxManifest.xml" in the current schema: one application whose visual elements carry
// `visualAttributes` besides the display name, and `properties` inside Properties.
struct Appx {
    QString name = QStringLiteral("Orvane.Notes");
    QString publisher = QStringLiteral("CN=Orvane Labs");
    QString version = QStringLiteral("1.0.0.0");
    QString architecture = QStringLiteral("arm");
    QString displayName = QStringLiteral("Orvane Notes");
    QString publisherDisplayName = QStringLiteral("Orvane Labs");
    QString properties;
    QString visualAttributes = QStringLiteral(R"(Square44x44Logo="Assets\Square44x44Logo.png")");

    QByteArray xml() const;
};

// A "WMAppManifest.xml" in the form phones write: a namespace on the root, then <App xmlns="" ...>.
QByteArray wmAppManifest(const QString& productId, const QString& title,
                         const QString& version = QStringLiteral("1.0.0.0"),
                         const QString& iconPath = QStringLiteral(R"(Assets\ApplicationIcon.png)"));

} // namespace testing_support
