#pragma once

#include "BackupFolderCheck.h"

#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ViewModelBase.h"

#include "library/culture/CultureInfoEx.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace Karvello::Ui {

// The settings section of the settings page: every user setting shown and changed, the backup folder
// chosen anew, the application cache rebuilt or cleared, and a language chosen for the next start.
// The lists are built on first read and kept. The markup selects list entries by index; -1 is none.
// Interface thread only.
class SettingsPartViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings page's view model makes it.")
    Q_PROPERTY(bool useLightThemeButton READ UseLightThemeButton WRITE setUseLightThemeButton NOTIFY
                   UseLightThemeButtonChanged)
    Q_PROPERTY(bool confirmation_BackupDelete READ Confirmation_BackupDelete WRITE setConfirmation_BackupDelete NOTIFY
                   Confirmation_BackupDeleteChanged)
    Q_PROPERTY(bool confirmation_BackupRestore READ Confirmation_BackupRestore WRITE setConfirmation_BackupRestore
                   NOTIFY Confirmation_BackupRestoreChanged)
    Q_PROPERTY(
        bool backupToSingleFile READ BackupToSingleFile WRITE setBackupToSingleFile NOTIFY BackupToSingleFileChanged)
    Q_PROPERTY(QString backupFolder READ BackupFolder NOTIFY BackupFolderChanged)
    // Why the stored backup folder cannot hold backups: "" while it can, or while nobody has looked yet.
    Q_PROPERTY(QString backupFolderProblem READ BackupFolderProblem NOTIFY BackupFolderProblemChanged)
    Q_PROPERTY(bool isChangingBackupFolder READ IsChangingBackupFolder NOTIFY IsChangingBackupFolderChanged)
    Q_PROPERTY(QStringList backupCompressionLevels READ backupCompressionLevelTexts CONSTANT)
    Q_PROPERTY(int selectedBackupCompressionLevel READ selectedBackupCompressionLevelIndex WRITE
                   setSelectedBackupCompressionLevelIndex NOTIFY SelectedBackupCompressionLevelChanged)
    Q_PROPERTY(QStringList langs READ langTexts CONSTANT)
    Q_PROPERTY(int selectedLang READ selectedLangIndex WRITE setSelectedLangIndex NOTIFY SelectedLangChanged)
    Q_PROPERTY(
        bool showRestartForLang READ ShowRestartForLang WRITE setShowRestartForLang NOTIFY ShowRestartForLangChanged)
    Q_PROPERTY(bool enableDele MEMBER EnableDele NOTIFY EnableDeleChanged)
    Q_PROPERTY(kit::DelegateCommand* changeBackupFolderCommand READ ChangeBackupFolderCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* clearCasheCommand READ ClearCasheCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* rebuildCacheCommand READ RebuildCacheCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* restartForLangCommand READ RestartForLangCommand CONSTANT)
public:
    struct CompressionLevelEntry {
        platform::CompressionLevel level;
        QString text;
    };
    // A language offered; none stands for the system's language.
    struct LangEntry {
        std::optional<OrvHelper::CultureInfoEx> language;
        QString text;

        // "" for the system's language.
        QString cultureName() const { return language ? language->Name() : QString(); }
    };

    explicit SettingsPartViewModel(QObject* parent = nullptr);

    bool UseLightThemeButton() const;
    // Always stores the theme, which the window, the menu and the status bar take at once.
    void setUseLightThemeButton(bool value);
    bool Confirmation_BackupDelete() const;
    void setConfirmation_BackupDelete(bool value);
    bool Confirmation_BackupRestore() const;
    void setConfirmation_BackupRestore(bool value);
    bool BackupToSingleFile() const;
    void setBackupToSingleFile(bool value);
    QString BackupFolder() const;
    void setBackupFolder(const QString& path);
    QString BackupFolderProblem() const { return m_backupFolderProblem; }
    bool IsChangingBackupFolder() const { return m_isChangingBackupFolder; }

    const std::vector<CompressionLevelEntry>& BackupCompressionLevels();
    std::optional<CompressionLevelEntry> SelectedBackupCompressionLevel();
    // Stores the level only when it differs from the stored one.
    void setSelectedBackupCompressionLevel(const CompressionLevelEntry& entry);

    const std::vector<LangEntry>& Langs();
    std::optional<LangEntry> SelectedLang();
    // Shows the restart exactly while the entry differs from the stored language; stores nothing.
    void setSelectedLang(const LangEntry& entry);
    bool ShowRestartForLang() const { return showRestartForLang; }
    void setShowRestartForLang(bool value);

    bool EnableDele = false;

    kit::DelegateCommand* ChangeBackupFolderCommand();
    kit::DelegateCommand* ClearCasheCommand();
    kit::DelegateCommand* RebuildCacheCommand();
    // Stores the selected language for the next start and ends the application.
    kit::DelegateCommand* RestartForLangCommand();

    // Lets the user choose another backup folder. A choice that cannot hold backups (gone, or refusing
    // new files) is told to the user and leaves the stored folder as it was.
    QCoro::Task<> ChangeBackupFolder();
    // Looks at the stored backup folder on a worker and tells what keeps it from holding backups.
    QCoro::Task<> CheckBackupFolder();

signals:
    void UseLightThemeButtonChanged();
    void Confirmation_BackupDeleteChanged();
    void Confirmation_BackupRestoreChanged();
    void BackupToSingleFileChanged();
    void BackupFolderChanged();
    void BackupFolderProblemChanged();
    void IsChangingBackupFolderChanged();
    void SelectedBackupCompressionLevelChanged();
    void SelectedLangChanged();
    void ShowRestartForLangChanged();
    void EnableDeleChanged();

private:
    QStringList backupCompressionLevelTexts();
    int selectedBackupCompressionLevelIndex();
    void setSelectedBackupCompressionLevelIndex(int index);
    QStringList langTexts();
    int selectedLangIndex();
    void setSelectedLangIndex(int index);
    void setBackupFolderProblem(BackupFolderCheck::Problem problem);
    void setIsChangingBackupFolder(bool value);
    QCoro::Task<> RestartForLang();

    std::optional<std::vector<CompressionLevelEntry>> backupCompressionLevels;
    std::optional<std::vector<LangEntry>> langs;
    // The index in langs of the selected entry, once looked up; -1 for none.
    std::optional<int> _SelectedLang;
    bool showRestartForLang = false;
    QString m_backupFolderProblem;
    bool m_isChangingBackupFolder = false;
    kit::DelegateCommand* m_changeBackupFolderCommand = nullptr;
    kit::DelegateCommand* m_clearCasheCommand = nullptr;
    kit::DelegateCommand* m_rebuildCacheCommand = nullptr;
    kit::DelegateCommand* _RestartForLangCommand = nullptr;
};

} // namespace Karvello::Ui
