#include "SourceKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The text with every comment blanked out, line breaks kept so that line numbers stay true. String and
// character literals are skipped whole, so that "//" inside an address is not taken for a comment.
QString withoutComments(const QString& text)
{
    QString out = text;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == '/' && next == '/') {
            while (i < n && text[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && next == '*') {
            out[i++] = ' ';
            out[i++] = ' ';
            while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) {
                if (text[i] != '\n')
                    out[i] = ' ';
                ++i;
            }
            for (int k = 0; k < 2 && i < n; ++k)
                out[i++] = ' ';
        } else if (c == '"' && i > 0 && text[i - 1] == 'R' && text.indexOf('(', i) > i) {
            // A raw literal, R"delimiter( ... )delimiter", which may span lines and hold quotes.
            const qsizetype open = text.indexOf('(', i);
            const QString end = ')' + text.mid(i + 1, open - i - 1) + '"';
            const qsizetype close = text.indexOf(end, open);
            i = close < 0 ? n : close + end.size();
        } else if (c == '"' || (c == '\'' && (i == 0 || !text[i - 1].isLetterOrNumber()))) {
            // A quote after a letter or digit is C++'s digit separator, not a literal.
            ++i;
            while (i < n && text[i] != c && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

const QRegularExpression& callPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re((?:\bTexts\s*\.\s*(get|format|plural)|\b(GetLocalizedString|getLocalizedString|GetPluralLocalizedString)))re"
        R"re(\s*\(\s*(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString|QStringView)\s*\(\s*)?)re"
        R"re((?:u8|u|L)?"((?:[^"\\\n]|\\.)*)")re"));
    return pattern;
}

} // namespace

std::vector<KeyUse> keyUsesIn(const QString& text, const QString& fileName)
{
    const QString code = withoutComments(text);
    std::vector<KeyUse> uses;
    auto matches = callPattern().globalMatch(code);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString key = match.captured(3);
        if (key.isEmpty())
            continue;
        key.replace('.', '/');
        const bool plural = match.captured(1) == QLatin1String("plural") ||
                            match.captured(2) == QLatin1String("GetPluralLocalizedString");
        const qsizetype line = code.left(match.capturedStart()).count('\n') + 1;
        uses.push_back({key, plural, fileName + ':' + QString::number(line)});
    }
    return uses;
}

std::vector<KeyUse> scanKeyUses(const QString& root, const QStringList& folders)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(root + '/' + folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();

    std::vector<KeyUse> uses;
    QSet<QString> seen;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(root.size() + 1);
        for (KeyUse& use : keyUsesIn(QString::fromUtf8(file.readAll()), relative)) {
            const QString identity = use.key + (use.plural ? "#plural" : "");
            if (!seen.contains(identity)) {
                seen.insert(identity);
                uses.push_back(std::move(use));
            }
        }
    }
    std::ranges::sort(uses, [](const KeyUse& a, const KeyUse& b) { return a.key < b.key; });
    return uses;
}
