#include "SettingsPartViewModel.h"

#include "ui/SettingsService.h"

#include "library/culture/CultureHelper.h"

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;

SettingsService& settings()
{
    return SettingsService::Instance();
}

QString systemLanguageText()
{
    const QString english = QStringLiteral("System Language");
    const QString localized = getLocalizedString(QStringLiteral("SystemLanguage"), english);
    if (localized.compare(english, Qt::CaseInsensitive) == 0)
        return localized;
    return english + QStringLiteral(" - ") + localized;
}
} // namespace

SettingsPartViewModel::SettingsPartViewModel(QObject* parent) : ViewModelBase(parent) {}

bool SettingsPartViewModel::UseLightThemeButton() const
{
    return settings().AppTheme() == AppTheme::Light;
}

void SettingsPartViewModel::setUseLightThemeButton(bool value)
{
    settings().setAppTheme(value ? AppTheme::Light : AppTheme::Dark);
    emit UseLightThemeButtonChanged();
}

bool SettingsPartViewModel::Confirmation_BackupDelete() const
{
    return settings().Confirmation_BackupDelete();
}

void SettingsPartViewModel::setConfirmation_BackupDelete(bool value)
{
    if (value == Confirmation_BackupDelete())
        return;
    settings().setConfirmation_BackupDelete(value);
    emit Confirmation_BackupDeleteChanged();
}

bool SettingsPartViewModel::Confirmation_BackupRestore() const
{
    return settings().Confirmation_BackupRestore();
}

void SettingsPartViewModel::setConfirmation_BackupRestore(bool value)
{
    if (value == Confirmation_BackupRestore())
        return;
    settings().setConfirmation_BackupRestore(value);
    emit Confirmation_BackupRestoreChanged();
}

bool SettingsPartViewModel::BackupToSingleFile() const
{
    return settings().BackupToSingleFile();
}

void SettingsPartViewModel::setBackupToSingleFile(bool value)
{
    if (value == BackupToSingleFile())
        return;
    settings().setBackupToSingleFile(value);
    emit BackupToSingleFileChanged();
}

QString SettingsPartViewModel::BackupFolder() const
{
    return settings().BackupFolder();
}

void SettingsPartViewModel::setBackupFolder(const QString& path)
{
    settings().setBackupFolder(path);
    emit BackupFolderChanged();
}

const std::vector<SettingsPartViewModel::CompressionLevelEntry>& SettingsPartViewModel::BackupCompressionLevels()
{
    if (!backupCompressionLevels) {
        using platform::CompressionLevel;
        backupCompressionLevels = std::vector<CompressionLevelEntry>{
            {CompressionLevel::NoCompression,
             getLocalizedString(QStringLiteral("CompressionLevel_NoCompression"), QStringLiteral("No Compression"))},
            {CompressionLevel::Fastest,
             getLocalizedString(QStringLiteral("CompressionLevel_Fastest"), QStringLiteral("Fastest"))},
            {CompressionLevel::Optimal,
             getLocalizedString(QStringLiteral("CompressionLevel_Optimal"), QStringLiteral("Optimal"))},
        };
    }
    return *backupCompressionLevels;
}

std::optional<SettingsPartViewModel::CompressionLevelEntry> SettingsPartViewModel::SelectedBackupCompressionLevel()
{
    const platform::CompressionLevel stored = settings().BackupCompressionLevel();
    for (const CompressionLevelEntry& entry : BackupCompressionLevels()) {
        if (entry.level == stored)
            return entry;
    }
    return std::nullopt;
}

void SettingsPartViewModel::setSelectedBackupCompressionLevel(const CompressionLevelEntry& entry)
{
    if (entry.level == settings().BackupCompressionLevel())
        return;
    settings().setBackupCompressionLevel(entry.level);
    emit SelectedBackupCompressionLevelChanged();
}

QStringList SettingsPartViewModel::backupCompressionLevelTexts()
{
    QStringList texts;
    for (const CompressionLevelEntry& entry : BackupCompressionLevels())
        texts << entry.text;
    return texts;
}

int SettingsPartViewModel::selectedBackupCompressionLevelIndex()
{
    const platform::CompressionLevel stored = settings().BackupCompressionLevel();
    const std::vector<CompressionLevelEntry>& levels = BackupCompressionLevels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].level == stored)
            return int(i);
    }
    return -1;
}

void SettingsPartViewModel::setSelectedBackupCompressionLevelIndex(int index)
{
    const std::vector<CompressionLevelEntry>& levels = BackupCompressionLevels();
    if (index >= 0 && size_t(index) < levels.size())
        setSelectedBackupCompressionLevel(levels[size_t(index)]);
}

const std::vector<SettingsPartViewModel::LangEntry>& SettingsPartViewModel::Langs()
{
    if (!langs) {
        langs = std::vector<LangEntry>{{std::nullopt, systemLanguageText()}};
        for (OrvHelper::CultureInfoEx& language : OrvHelper::CultureHelper::GetSupportedCultureInfoEx()) {
            const QString text = language.English_With_NativeName();
            langs->push_back({std::move(language), text});
        }
    }
    return *langs;
}

int SettingsPartViewModel::selectedLangIndex()
{
    if (!_SelectedLang) {
        const QString stored = settings().Language();
        const std::vector<LangEntry>& entries = Langs();
        _SelectedLang = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].cultureName().compare(stored, Qt::CaseInsensitive) == 0) {
                _SelectedLang = int(i);
                break;
            }
        }
    }
    return *_SelectedLang;
}

std::optional<SettingsPartViewModel::LangEntry> SettingsPartViewModel::SelectedLang()
{
    const int index = selectedLangIndex();
    if (index < 0)
        return std::nullopt;
    return Langs()[size_t(index)];
}

void SettingsPartViewModel::setSelectedLang(const LangEntry& entry)
{
    const std::vector<LangEntry>& entries = Langs();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].cultureName() == entry.cultureName()) {
            setSelectedLangIndex(int(i));
            return;
        }
    }
}

QStringList SettingsPartViewModel::langTexts()
{
    QStringList texts;
    for (const LangEntry& entry : Langs())
        texts << entry.text;
    return texts;
}

void SettingsPartViewModel::setSelectedLangIndex(int index)
{
    const std::vector<LangEntry>& entries = Langs();
    if (index < 0 || size_t(index) >= entries.size())
        return;
    const QString name = entries[size_t(index)].cultureName();
    setShowRestartForLang(name.compare(settings().Language(), Qt::CaseInsensitive) != 0);
    if (selectedLangIndex() == index)
        return;
    _SelectedLang = index;
    emit SelectedLangChanged();
}

void SettingsPartViewModel::setShowRestartForLang(bool value)
{
    showRestartForLang = value;
    emit ShowRestartForLangChanged();
}

void SettingsPartViewModel::setBackupFolderProblem(BackupFolderCheck::Problem problem)
{
    QString text;
    switch (problem) {
    case BackupFolderCheck::Problem::None:
        break;
    case BackupFolderCheck::Problem::Missing:
        text = getLocalizedString(QStringLiteral("SettingsPage_BackupFolderMissing"));
        break;
    case BackupFolderCheck::Problem::NotWritable:
        text = getLocalizedString(QStringLiteral("SettingsPage_BackupFolderReadOnly"));
        break;
    }
    if (text == m_backupFolderProblem)
        return;
    m_backupFolderProblem = text;
    emit BackupFolderProblemChanged();
}

void SettingsPartViewModel::setIsChangingBackupFolder(bool value)
{
    if (value == m_isChangingBackupFolder)
        return;
    m_isChangingBackupFolder = value;
    emit IsChangingBackupFolderChanged();
}

} // namespace Karvello::Ui
