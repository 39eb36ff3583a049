#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A resource key that the code asks for with a literal, in its slash form ("Views.Title" is
// "Views/Title"), and where it first does so ("ui/Views/MainPage.qml:118").
struct KeyUse {
    QString key;
    // Asked for as a counted text: the key names the family of its plural forms.
    bool plural = false;
    QString location;

    bool operator==(const KeyUse&) const = default;
};

// The keys asked for in one file's text through Texts.get, Texts.format, Texts.plural,
// GetLocalizedString, getLocalizedString or GetPluralLocalizedString with a literal first argument,
// in the order they appear. Comments are passed over.
std::vector<KeyUse> keyUsesIn(const QString& text, const QString& fileName);

// The keys asked for in the .cpp, .h and .qml files below the given folders of root, each key and kind
// once with its first use, sorted by key.
std::vector<KeyUse> scanKeyUses(const QString& root, const QStringList& folders);
