/*
 * Builds zip archives for the tests and inspects them with outside programs, so that the library's
 * own zip code does not vouch for itself. Python scripts receive paths and names as arguments and
 * answer on standard output, which the functions parse back into Qt types. Beside that stand a
 * listing of a folder tree for exact comparison and a guard that keeps a file write-protected
 * during a test.
 */
#include "ArchiveFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <stdexcept>
#include <unistd.h>

namespace zip_tests {

namespace {

// Runs the script with arguments as sys.argv[1] onwards. An uncaught Python exception ends in a
// non-zero exit code and so becomes a C++ exception carrying the output.
QString python(const QString& script, const QStringList& arguments)
{
    QString output;
    const int code = testing_support::runProgram(QStringLiteral("python3"),
                                                 QStringList{QStringLiteral("-c"), script} + arguments, &output);
    if (code != 0)
        throw std::runtime_error("python3 failed: " + output.toStdString());
    return output;
}

} // namespace

void writeArchive(const QString& path, const Entries& entries)
{
    // The entries travel in a file: a command line holds too little.
    QJsonArray list;
    // JSON holds text only, so the bytes go through Base64; the array keeps the order of the
    // entries and any duplicate names.
    for (const auto& [name, content] : entries)
        list.append(QJsonArray{name, QString::fromLatin1(content.toBase64())});
    QTemporaryFile listing;
    // The flush matters: Python opens the file by name and would not see bytes still in Qt's
    // buffer.
    if (!listing.open() || listing.write(QJsonDocument(list).toJson()) < 0 || !listing.flush())
        throw std::runtime_error("cannot write the list of entries");
    // Directory entries are stored because deflating nothing still yields two bytes, and their
    // compressed size would not be 0.
    python(QStringLiteral("import sys, zipfile, base64, json\n"
                          "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                          "    for name, content in json.load(open(sys.argv[2])):\n"
                          "        method = zipfile.ZIP_STORED if name.endswith('/') else zipfile.ZIP_DEFLATED\n"
                          "        z.writestr(zipfile.ZipInfo(name), base64.b64decode(content), method)\n"),
           {path, listing.fileName()});
}

// Names come in the order of the archive's directory. JSON keeps apart names that plain printed
// lines could blur, such as one with a line break.
QStringList entryNames(const QString& path)
{
    const QString output = python(QStringLiteral("import sys, zipfile, json\n"
                                                 "print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))\n"),
                                  {path});
    QStringList names;
    for (const auto& name : QJsonDocument::fromJson(output.toUtf8()).array())
        names << name.toString();
    return names;
}

// Base64 carries any byte through text output; trimmed() drops print's newline. A missing name
// raises KeyError in Python, hence throws here.
QByteArray entryContent(const QString& path, const QString& name)
{
    const QString output = python(QStringLiteral("import sys, zipfile, base64\n"
                                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                                 "print(base64.b64encode(z.read(sys.argv[2])).decode())\n"),
                                  {path, name});
    return QByteArray::fromBase64(output.trimmed().toLatin1());
}

qint64 compressedSize(const QString& path, const QString& name)
{
    return python(QStringLiteral("import sys, zipfile\n"
                                 "print(zipfile.ZipFile(sys.argv[1]).getinfo(sys.argv[2]).compress_size)\n"),
                  {path, name})
        .trimmed()
        .toLongLong();
}

// A mere warning also gives unzip a non-zero exit code, so it counts as a fault too.
bool archiveTestsClean(const QString& path)
{
    return testing_support::runProgram(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}) == 0;
}

QStringList tree(const std::filesystem::path& root)
{
    QStringList items;
    // The iterator does not descend into links to folders, yet is_directory() follows them: such a
    // link is listed with "/" but without its contents.
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        QString relative = QString::fromStdString(item.path().lexically_relative(root).generic_string());
        if (item.is_directory())
            relative += QLatin1Char('/');
        items << relative;
    }
    // Iteration order is unspecified; sorting is case-sensitive, so "B" comes before "a".
    items.sort();
    return items;
}

WriteProtection::WriteProtection(std::filesystem::path file) : m_file(std::move(file))
{
    // The mode has to change first, since an immutable file refuses chmod as well. The superuser
    // ignores mode bits, hence the extra flag.
    std::filesystem::permissions(m_file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    if (geteuid() == 0)
        m_immutable = testing_support::runProgram(QStringLiteral("chattr"),
                                                  {QStringLiteral("+i"), QString::fromStdString(m_file.string())}) == 0;
}

WriteProtection::~WriteProtection()
{
    // The flag goes first, for the same reason in reverse. An immutable file cannot be deleted
    // either, so this guard must be declared after the TempDir holding the file and thus be
    // destroyed before it.
    if (m_immutable)
        testing_support::runProgram(QStringLiteral("chattr"),
                                    {QStringLiteral("-i"), QString::fromStdString(m_file.string())});
    std::filesystem::permissions(m_file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

bool WriteProtection::holds() const
{
    // ReadWrite does not truncate, so a probe that succeeds leaves the content alone.
    QFile file(QString::fromStdString(m_file.string()));
    return !file.open(QIODevice::ReadWrite);
}

} // namespace zip_tests
