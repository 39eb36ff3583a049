/*
 * Writes one Resources.json per culture into a temporary folder and makes loaders that read from
 * it. The gaps are part of the data: German has no greeting and no plural forms, so lookups there
 * reach the English texts.
 */
#include "TextFixtures.h"

TextFixtures::TextFixtures()
{
    m_dir.write("en-US/Resources.json", R"json({
        "ResourceLanguage": "en",
        "Views/Title": "Backups",
        "Greeting": "Hello {0} and {1}",
        "Empty": "",
        "Files_One": "one file",
        "Files_Other": "{0} files"
    })json");
    m_dir.write("de-DE/Resources.json", R"json({
        "ResourceLanguage": "de",
        "Views/Title": "Sicherungen"
    })json");
    m_dir.write("ru-RU/Resources.json", R"json({
        "ResourceLanguage": "ru",
        "Files_One": "{0} файл",
        "Files_Few": "{0} файла",
        "Files_Many": "{0} файлов",
        "Files_Other": "{0} файла (дробное)"
    })json");
}

// Makes a new loader on each call, pointed at this folder and not at the application's own texts.
std::shared_ptr<const platform::ResourceLoader> TextFixtures::loader(const QString& culture) const
{
    return std::make_shared<const platform::ResourceLoader>(culture, m_dir.qpath());
}
