#pragma once

#include <QString>

#include <optional>
#include <set>

// The value indices a text's placeholders ask for ("{0}" is 0), once each. "{{" and "}}" are the braces
// themselves. None when a brace stands alone or a placeholder is not a plain index ("{}", "{0:x}"):
// formatting such a text fails.
std::optional<std::set<int>> placeholdersOf(const QString& text);

// "{0} {1}", "none" for an empty set, or "a stray brace".
QString describePlaceholders(const std::optional<std::set<int>>& placeholders);
