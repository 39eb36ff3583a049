// The names of files and folders made from application and backup names.
#include "AppBackupInfo.h"

#include "library/helpers/StorageHelperReCreate.h"

#include <QLocale>

#include <algorithm>

namespace Karvello {

namespace {

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool allHex(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isHex);
}

// 32 hexadecimal digits in the 8-4-4-4-12 grouping or without hyphens; the grouped form may stand in
// braces or parentheses.
std::optional<QString> plainDigits(QStringView text)
{
    if (text.size() == 32)
        return allHex(text) ? std::optional(text.toString()) : std::nullopt;
    // 38 is the 36 grouped characters plus the pair around them. The pair must match: "{" closed
    // by ")" leaves the length at 38, and the next test refuses it.
    if (text.size() == 38 &&
        ((text.front() == u'{' && text.back() == u'}') || (text.front() == u'(' && text.back() == u')')))
        text = text.mid(1, 36);
    if (text.size() != 36)
        return std::nullopt;
    QString digits;
    qsizetype start = 0;
    // The groups start at 0, 9, 14, 19 and 24, each start stepping over a hyphen. The last ends at
    // 24 + 12 = 36, the end of the text, so the length test must come before the hyphen is read.
    for (const qsizetype length : {8, 4, 4, 4, 12}) {
        const QStringView group = text.mid(start, length);
        if (!allHex(group) || (start + length < 36 && text[start + length] != u'-'))
            return std::nullopt;
        digits += group;
        start += length + 1;
    }
    return digits;
}

// The hexadecimal-structure form {0xXXXXXXXX,0xXXXX,0xXXXX,{0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX}},
// each number of 1 up to its width of digits, white space anywhere.
std::optional<QString> structureDigits(QStringView given)
{
    QString text;
    for (const QChar c : given) {
        if (!c.isSpace())
            text += c;
    }
    if (!text.startsWith(u"{") || !text.endsWith(u"}}"))
        return std::nullopt;
    // Drops the opening brace and both closing ones, three characters in all, leaving the numbers
    // with only the inner opening brace between them.
    const QString inner = text.mid(1, text.size() - 3);
    const qsizetype open = inner.indexOf(u'{');
    // The comma required before the inner brace also guarantees that open is at least 1, so the
    // open - 1 below, which leaves that comma out, cannot go negative.
    if (open < 0 || !inner.left(open).endsWith(u','))
        return std::nullopt;
    QStringList numbers = inner.left(open - 1).split(u',');
    numbers += inner.mid(open + 1).split(u',');
    // Digits per number; they add up to 8 + 4 + 4 + 8 * 2 = 32, the length plainDigits returns
    // too.
    static constexpr int widths[] = {8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2};
    if (numbers.size() != 11)
        return std::nullopt;
    QString digits;
    for (int i = 0; i < 11; ++i) {
        const QString& number = numbers[i];
        if (!number.startsWith(u"0x", Qt::CaseInsensitive))
            return std::nullopt;
        const QStringView hex = QStringView(number).mid(2);
        if (!allHex(hex) || hex.size() > widths[i])
            return std::nullopt;
        // Leading zeros may be left out in this form, so they are put back: 0x1F at width 4
        // becomes 001F. Without them the later digits would shift and the cuts in
        // GetAppBackupFolderName would fall in the wrong places.
        digits += QString(widths[i] - hex.size(), u'0') + hex.toString();
    }
    return digits;
}

// A GUID in any of the forms the platform's parser reads, as its 32 digits; none otherwise.
std::optional<QString> guidDigits(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (std::optional<QString> digits = plainDigits(trimmed))
        return digits;
    return structureDigits(trimmed);
}

QString backupNameAt(const QString& displayName, const QDateTime& dateTime)
{
    // The C locale keeps the digits the same in any interface language. The time uses dots because
    // a Windows file name cannot hold colons, and this part does not pass through CleanName.
    return OrvHelper::StorageHelper::CleanName(displayName) + QStringLiteral(" - ") +
           QLocale::c().toString(dateTime, QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

} // namespace

QString AppInfoCached::GetAppBackupFolderName(const QString& familyName)
{
    const qsizetype underscore = familyName.indexOf(QLatin1Char('_'));
    // Only the part before the first underscore is tested as a GUID; when it is none, the family
    // name is returned whole, with what follows the underscore.
    const std::optional<QString> digits = guidDigits(underscore < 0 ? familyName : familyName.left(underscore));
    if (!digits)
        return familyName;
    const QString& d = *digits;
    // Cuts the 32 digits at 8, 12, 16 and 20. Together with the upper case this gives one folder
    // name for a GUID, whichever form or case it was written in.
    return (QStringLiteral("{") + d.mid(0, 8) + u'-' + d.mid(8, 4) + u'-' + d.mid(12, 4) + u'-' + d.mid(16, 4) + u'-' +
            d.mid(20) + u'}')
        .toUpper();
}

QString AppInfoCached::GetZipFileName(const QString& backupName)
{
    return OrvHelper::StorageHelper::CleanName(backupName) + QStringLiteral(".zip");
}

QString AppInfoCached::GenBackupNameFromDateNow() const
{
    return backupNameAt(m_displayName, QDateTime::currentDateTime());
}

QString AppInfoCached::GenBackupNameFromDate(const QDateTime& dateT) const
{
    return backupNameAt(m_displayName, dateT);
}

QString AppBackupInfo::GenBackupNameFromDate() const
{
    if (!m_dateTimeUTC)
        return QString(QLatin1String(""));
    // The class name is needed because the overload without arguments hides the inherited one that
    // takes a date. Local time matches GenBackupNameFromDateNow, which also names by the local
    // clock.
    return AppInfoCached::GenBackupNameFromDate(m_dateTimeUTC->toLocalTime());
}

} // namespace Karvello
