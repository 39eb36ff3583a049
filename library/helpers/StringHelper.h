#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Text operations; each takes the subject text first.
namespace OrvHelper::StringHelper {

// str when it is not empty, else the first of defaultStrings that is not empty, else "".
QString Coalesce(const QString& str, const QStringList& defaultStrings);
// The first of strings that is not empty, else "".
QString Coalesce(const QStringList& strings);

// True when both are not empty and source contains toCheck under comp.
bool ContainsEx(const QString& source, const QString& toCheck, Qt::CaseSensitivity comp);
// True when source holds any of chars (compared exactly); false for an empty source or list.
bool ContainsEx(const QString& source, const QList<QChar>& chars);
// True when some character of source equals some character of chars by comp; false for an empty
// source or list.
bool ContainsEx(const QString& source, const std::function<bool(QChar, QChar)>& comp, const QList<QChar>& chars);

// The path from fromPath to toPath, both local paths ("C:\a\b\", "/home/a/") or absolute addresses;
// percent escapes decoded and, between files, '\' between the parts. A base that does not end with a
// separator is taken as a file, so its last part is not in the base. Addresses of another scheme or
// host come back whole. Throws platform::Error (InvalidArgument) for an empty path, or one that is
// neither a local path nor an absolute address.
QString MakeRelativePath(const QString& fromPath, const QString& toPath);

// Every occurrence of stringToReplace, taken literally, from the left, at most count of them when count
// is not negative, replaced by replacement (also taken literally). An empty stringToReplace matches
// before every character and at the end.
QString Replace_Regex(const QString& str, const QString& stringToReplace, const QString& replacement, int count = -1);
// The same for each occurrence of any one of the characters; no characters, no change.
QString ReplaceChars_Regex(const QString& str, const QString& charsToReplace, const QString& replacement,
                           int count = -1);
QString ReplaceChars_Regex(const QString& str, const QList<QChar>& charsToReplace, const QString& replacement,
                           int count = -1);
QString Remove_Regex(const QString& str, const QString& stringToRemove, int count = -1);
QString RemoveChars_Regex(const QString& str, const QString& charsToRemove);
QString RemoveChars_Regex(const QString& str, const QList<QChar>& charsToRemove);

// The characters no path may hold: '"', '<', '>', '|' and the codes 0 to 31.
const QList<QChar>& InvalidPathChars();
// The characters no file or folder name may hold: those of a path and ':', '*', '?', '\', '/'.
const QList<QChar>& InvalidFileNameChars();
QString Remove_InvalidPathChars(const QString& str);
QString Remove_InvalidFileNameChars(const QString& str);

// str without the first occurrence of strToRemove under stringComparison; str itself when there is none.
QString Remove_FirstString(const QString& str, const QString& strToRemove, Qt::CaseSensitivity stringComparison);
// What follows the first occurrence of strEnd in str; str itself when there is none.
QString RemoveToString(const QString& str, const QString& strEnd, Qt::CaseSensitivity stringComparison);

} // namespace OrvHelper::StringHelper
