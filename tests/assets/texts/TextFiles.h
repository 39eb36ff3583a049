#pragma once

#include "platform/Resources.h"

#include <QString>
#include <QStringList>

#include <vector>

// The texts of every culture that has a file in folder, the default culture first. Each loader is
// read the way the application reads it, so a file it would refuse fails here too.
std::vector<platform::ResourceLoader> readCultures(const QString& folder);

// The plural suffixes ("_One", "_Few", ...) that the rules of language give to some number, in the
// order of the categories.
QStringList pluralSuffixesOf(const QString& language);

// The suffixes a plural form's key may end with, "_Zero" to "_Other".
const QStringList& allPluralSuffixes();
