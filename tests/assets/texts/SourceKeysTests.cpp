#include "SourceKeys.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// "Key", "Key (plural)" and, when asked, "@ location", joined for a readable comparison.
std::string describe(const std::vector<KeyUse>& uses, bool withLocation = false)
{
    QStringList parts;
    for (const KeyUse& use : uses)
        parts << use.key + (use.plural ? " (plural)" : "") + (withLocation ? " @ " + use.location : "");
    return parts.join(", ").toStdString();
}

} // namespace

TEST(SourceKeys, EveryCallFormWithALiteralKeyIsFound)
{
    struct Case {
        const char* code;
        const char* keys;
    };
    const Case cases[] = {
        {R"(text: Texts.get("Views.Title", "Backups"))", "Views/Title"},
        {"text: Texts.format(\n    \"CannotFindFile\",\n    [name])", "CannotFindFile"},
        {R"(Texts.plural("AppsHaveBeenConverted", total, [done, total]))", "AppsHaveBeenConverted (plural)"},
        {R"(CultureHelper::GetLocalizedString(QStringLiteral("Cannot_GetZipFile"), {}, {name});)", "Cannot_GetZipFile"},
        {R"(getLocalizedString(u"Working"_s, QStringLiteral("Working")))", "Working"},
        {R"(GetPluralLocalizedString(QLatin1String("Items"), 3))", "Items (plural)"},
        {R"(a = Texts.get("A"); b = Texts.get ( "B" ))", "A, B"},
        // Keys that are not literals, and empty ones, name nothing to check.
        {R"(Texts.get(model.key); GetLocalizedString(QString(), text, values); Texts.get(""))", ""},
        // Comments are not code, but an address with "//" in a literal does not start one.
        {"// Texts.get(\"Commented\")\n/* Texts.get(\"Blocked\") */ x", ""},
        {R"(source: "qrc://x"; text: Texts.get("AfterAddress"))", "AfterAddress"},
        {"const int n = 1'000; // Texts.get(\"AfterSeparator\")", ""},
        {"auto u = R\"(\")\" + \"http://x\" + Texts.get(\"AfterRaw\");", "AfterRaw"},
        // A definition or a mention in prose is not a call with a literal.
        {"QString GetLocalizedString(const QString& ResourceName); MyTexts.get(\"Other\")", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(keyUsesIn(QString::fromUtf8(c.code), "f.qml")), c.keys) << c.code;
}

TEST(SourceKeys, ScanReadsTheCodeOfTheGivenFoldersAndGivesEachKeyOnceWithItsFirstUse)
{
    testing_support::TempDir root;
    root.write("ui/Views/Page.qml", "Item {\n    text: Texts.get(\"Title\")\n}\n");
    root.write("ui/Views/Page.cpp", "auto a = getLocalizedString(QStringLiteral(\"Title\"));\n");
    root.write("engine/Cache.h", "// none\n");
    root.write("engine/deep/Cache.cpp", "\n\nGetLocalizedString(QStringLiteral(\"Working\"), {});\n");
    root.write("engine/notes.txt", "Texts.get(\"NotCode\")\n");
    root.write("tests/PageTests.cpp", "Texts.get(\"OnlyInTests\")\n");

    EXPECT_EQ(describe(scanKeyUses(root.qpath(), {"engine", "ui"}), true),
              "Title @ ui/Views/Page.cpp:1, Working @ engine/deep/Cache.cpp:3");
}
