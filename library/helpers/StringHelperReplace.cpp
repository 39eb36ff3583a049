// Replacing and removing texts and characters, each taken literally.
#include "StringHelper.h"

#include <QSet>

namespace OrvHelper::StringHelper {

namespace {

// A negative count means no limit; otherwise done is the number of replacements already made, so a
// count of 0 allows none.
bool mayReplace(int count, int done)
{
    return count < 0 || done < count;
}

QList<QChar> charsOf(const QString& text)
{
    return QList<QChar>(text.begin(), text.end());
}

QList<QChar> withControlCodes(std::initializer_list<char> printable)
{
    QList<QChar> chars;
    for (char c : printable)
        chars.append(QLatin1Char(c));
    for (char16_t code = 0; code < 32; ++code)
        chars.append(QChar(code));
    return chars;
}

} // namespace

QString Replace_Regex(const QString& str, const QString& stringToReplace, const QString& replacement, int count)
{
    QString result;
    int done = 0;
    if (stringToReplace.isEmpty()) {
        // The empty text matches at every position, the end included.
        for (qsizetype i = 0; i <= str.size(); ++i) {
            // Inserting "-" into "ab" gives "-a-b-", and with a count of 2 "-a-b". The characters
            // themselves are copied even after the limit is reached.
            if (mayReplace(count, done++))
                result += replacement;
            if (i < str.size())
                result += str[i];
        }
        return result;
    }
    qsizetype from = 0;
    // The limit is tested before the search. The search resumes behind each match in str, so
    // matches never overlap and replacement text is not searched again: "aa" to "b" turns "aaa"
    // into "ba".
    for (qsizetype at; mayReplace(count, done) && (at = str.indexOf(stringToReplace, from)) >= 0; ++done) {
        result += QStringView(str).mid(from, at - from);
        result += replacement;
        from = at + stringToReplace.size();
    }
    // Copies what follows the last replacement, or the whole text when there was none.
    result += QStringView(str).mid(from);
    return result;
}

QString ReplaceChars_Regex(const QString& str, const QList<QChar>& charsToReplace, const QString& replacement,
                           int count)
{
    const QSet<QChar> wanted(charsToReplace.begin(), charsToReplace.end());
    QString result;
    int done = 0;
    for (QChar c : str) {
        // Characters beyond the limit fall through to the copy: '/' to "-" with a count of 1 turns
        // "a/b/c" into "a-b/c".
        if (wanted.contains(c) && mayReplace(count, done)) {
            result += replacement;
            ++done;
        } else {
            result += c;
        }
    }
    return result;
}

QString ReplaceChars_Regex(const QString& str, const QString& charsToReplace, const QString& replacement, int count)
{
    return ReplaceChars_Regex(str, charsOf(charsToReplace), replacement, count);
}

QString Remove_Regex(const QString& str, const QString& stringToRemove, int count)
{
    // An empty stringToRemove inserts nothing at each position, so the text comes back unchanged.
    return Replace_Regex(str, stringToRemove, QString(), count);
}

QString RemoveChars_Regex(const QString& str, const QString& charsToRemove)
{
    return ReplaceChars_Regex(str, charsToRemove, QString());
}

QString RemoveChars_Regex(const QString& str, const QList<QChar>& charsToRemove)
{
    return ReplaceChars_Regex(str, charsToRemove, QString());
}

const QList<QChar>& InvalidPathChars()
{
    // Built on first use and kept for the whole run, so the returned reference stays valid.
    static const QList<QChar> chars = withControlCodes({'"', '<', '>', '|'});
    return chars;
}

const QList<QChar>& InvalidFileNameChars()
{
    static const QList<QChar> chars = [] {
        // Starts from a copy of the path list, so a character added there is also refused in
        // names.
        QList<QChar> all = InvalidPathChars();
        for (char c : {':', '*', '?', '\\', '/'})
            all.append(QLatin1Char(c));
        return all;
    }();
    return chars;
}

QString Remove_InvalidPathChars(const QString& str)
{
    return RemoveChars_Regex(str, InvalidPathChars());
}

QString Remove_InvalidFileNameChars(const QString& str)
{
    // For example, "a:b?.txt" becomes "ab.txt"; a text made only of such characters becomes empty.
    return RemoveChars_Regex(str, InvalidFileNameChars());
}

} // namespace OrvHelper::StringHelper
