#include "BackupFixture.h"

namespace testing_support {

namespace {

QString runPython(const QString& script, const QStringList& arguments)
{
    QString output;
    const int code =
        runProgram(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments, &output);
    if (code != 0)
        throw std::runtime_error("python3 failed: " + output.toStdString());
    return output;
}

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

void BackupTest::SetUp()
{
    installNotes(phone);
    phone.write(onPhone(notesData) / "Settings/settings.dat", "theme=dark");
    host.backupFolder = backups.qpath();
    Karvello::EngineHost::setCurrent(&host);
}

Karvello::AppInfo BackupTest::notes() const
{
    Karvello::AppInfo app;
    app.setFamilyName(notesFamily);
    app.setFullName(notesFullName);
    app.setDisplayName(QStringLiteral("Orvane Notes"));
    app.setDataFolder(notesData);
    return app;
}

std::set<std::string> namesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

QStringList zipEntries(const std::filesystem::path& archive)
{
    const QString output = runPython(QStringLiteral("import sys, zipfile\n"
                                                    "z = zipfile.ZipFile(sys.argv[1])\n"
                                                    "assert z.testzip() is None\n"
                                                    "print('\\n'.join(z.namelist()))\n"),
                                     {pathText(archive)});
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray zipEntry(const std::filesystem::path& archive, const QString& entry)
{
    return runPython(QStringLiteral("import sys, zipfile\n"
                                    "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())\n"),
                     {pathText(archive), entry})
        .toUtf8();
}

void writeZip(const std::filesystem::path& archive, const QList<std::pair<QString, QByteArray>>& entries)
{
    QStringList arguments{pathText(archive)};
    for (const auto& [name, content] : entries)
        arguments << name << QString::fromUtf8(content);
    std::filesystem::create_directories(archive.parent_path());
    runPython(QStringLiteral("import sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                             "for i in range(2, len(sys.argv), 2): z.writestr(sys.argv[i], sys.argv[i + 1])\n"
                             "z.close()\n"),
              arguments);
}

QByteArray notesDescription(const QString& name, const QString& iso, const QString& familyName)
{
    return QStringLiteral(R"({"BackupName": "%1", "DateTimeUTC": "%2", "DisplayName": "Orvane Notes", )"
                          R"("FamilyName": "%3", "FullName": "%4", "IsLegacyApp": false})")
        .arg(name, iso, familyName, notesFullName)
        .toUtf8();
}

} // namespace testing_support
