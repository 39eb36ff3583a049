#pragma once

#include <QString>

namespace platform {

class ResourceLoader;

// The suffix of the resource that holds the text for number under the plural rules of language
// (CLDR's, an ICU locale name such as "ru"): "_Zero", "_One", "_Two", "_Few", "_Many" or "_Other".
// A language without rules of its own has only "_Other".
QString pluralSuffix(const QString& language, double number);

// The text of key followed by the suffix for number, under the rules of the language that the
// loader's "ResourceLanguage" text names; empty when the loader has no such text.
QString pluralString(const ResourceLoader& loader, const QString& key, double number);

} // namespace platform
