import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// Two sections side by side: the settings (the theme, the backups, the app list and the language)
// and the about section (the application, its version and the ways to reach its developers). The
// navigation parameter says which one to show first. Made anew on each visit.
Page {
    id: page
    objectName: "SettingsPage"

    property string navigationCacheMode: "Disabled"
    property ViewModelBase viewModel: vm
    readonly property Frame frame: StackView.view as Frame
    readonly property SettingsPartViewModel part: vm.settingsPartViewModel
    readonly property AboutPartViewModel about: vm.aboutPartViewModel
    // The accent as text: on a dark background a lighter tone of it, so that it reads.
    readonly property color linkColor: Theme.dark ? Qt.lighter(Theme.accent, 2.2) : Theme.accent

    background: Rectangle {
        color: Theme.background
    }

    SettingsPageViewModel {
        id: vm
        objectName: "ViewModel"
    }

    SettingsPageCode {
        id: code
    }

    // Enabled while nothing runs: false for true, true for anything else.
    ValueWhenConverter {
        id: falseWhenTrueConverter
        when: true
        value: false
        otherwise: true
    }
    BooleanToVisibilityConverter {
        id: booleanToVisibilityConverter
    }
    // Shown when there is something to say.
    ValueWhenStringConverter {
        id: collapsedWhenEmptyConverter
        when: ""
        value: false
        otherwise: true
    }

    Connections {
        target: vm
        function onNavigatedTo(parameter) {
            const index = code.OnNavigatedTo(parameter, myPivot.count);
            if (index >= 0)
                myPivot.currentIndex = index;
        }
    }

    header: Column {
        PageHeader {
            id: pageHeader
            objectName: "PageHeader"
            width: parent.width
            text: "Karvello"
            frame: page.frame
        }
        TabBar {
            id: pivotHeaders
            objectName: "PivotHeaders"
            width: parent.width
            leftPadding: Theme.spacingL
            spacing: Theme.spacingL
            currentIndex: myPivot.currentIndex
            onCurrentIndexChanged: myPivot.currentIndex = currentIndex
            background: Rectangle {
                color: Theme.background
            }

            PivotHeader {
                objectName: "SettingsSectionHeader"
                text: Texts.get("SettingsPage_Settings", "Settings")
            }
            PivotHeader {
                objectName: "AboutSectionHeader"
                text: Texts.get("SettingsPage_About", "About")
            }
        }
    }

    component PivotHeader: TabButton {
        id: pivotHeader
        implicitHeight: Theme.touchTarget
        width: implicitWidth
        leftPadding: 0
        rightPadding: 0
        Accessible.name: text
        contentItem: Label {
            text: pivotHeader.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSubtitle
            color: pivotHeader.checked ? Theme.foreground : Theme.secondaryForeground
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
        }
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Theme.accent
                visible: pivotHeader.checked
            }
        }
    }

    // A group's title.
    component SectionTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingM
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSubtitle
        color: Theme.foreground
        Accessible.role: Accessible.Heading
    }

    // A line that explains, under a title or a control.
    component Note: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontCaption
        color: Theme.secondaryForeground
    }

    component SettingCheckBox: CheckBox {
        id: checkBox
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 0
        Accessible.name: text
        contentItem: Label {
            leftPadding: checkBox.indicator.width + checkBox.spacing
            text: checkBox.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            color: Theme.foreground
            verticalAlignment: Text.AlignVCenter
        }
    }

    component CommandButton: Button {
        id: commandButton
        property string iconName
        Layout.maximumWidth: parent ? parent.width : implicitWidth
        implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: Theme.spacingM
        rightPadding: Theme.spacingM
        Accessible.name: text
        contentItem: RowLayout {
            spacing: Theme.spacingS
            Icon {
                name: commandButton.iconName
                color: commandButton.highlighted ? Theme.accentText
                                                 : commandButton.enabled ? Theme.foreground : Theme.secondaryForeground
            }
            Label {
                Layout.fillWidth: true
                text: commandButton.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: commandButton.highlighted ? Theme.accentText
                                                 : commandButton.enabled ? Theme.foreground : Theme.secondaryForeground
            }
        }
    }

    // A choice among texts; each entry is named after the list and its index, for the tests.
    component Choice: ComboBox {
        id: choice
        property string entryName
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
        Accessible.name: displayText
        contentItem: Label {
            leftPadding: Theme.spacingM
            rightPadding: choice.indicator.width + choice.spacing
            text: choice.displayText
            textFormat: Text.PlainText
            // A long name (a language's, in two scripts) takes a second line rather than losing its end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            topPadding: Theme.spacingS
            bottomPadding: Theme.spacingS
            font.pixelSize: Theme.fontBody
            color: choice.enabled ? Theme.foreground : Theme.secondaryForeground
            verticalAlignment: Text.AlignVCenter
        }
        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string modelData
            objectName: choice.entryName + index
            width: ListView.view ? ListView.view.width : implicitWidth
            implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
            highlighted: choice.highlightedIndex === index
            text: modelData
            Accessible.name: text
            contentItem: Label {
                text: entry.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                // The entry in force stands out from the one under the pointer.
                font.bold: choice.currentIndex === entry.index
                color: entry.highlighted ? Theme.accentText : Theme.foreground
                verticalAlignment: Text.AlignVCenter
            }
            // The selection in the accent colour itself, as text selections are.
            background: Rectangle {
                color: entry.highlighted ? Theme.accent : entry.down ? Theme.divider : "transparent"
            }
        }
    }

    // A link: a flat button whose text is an address.
    // Laid out with Layout.fillWidth, it takes its text's width and wraps only where the row is narrower.
    component LinkButton: AbstractButton {
        id: link
        implicitWidth: Math.ceil(linkText.implicitWidth) + 1
        implicitHeight: Math.max(Theme.touchTarget, linkText.implicitHeight)
        Layout.maximumWidth: implicitWidth
        Accessible.role: Accessible.Link
        Accessible.name: text
        contentItem: Label {
            id: linkText
            text: link.text
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Theme.fontBody
            font.underline: link.hovered || link.visualFocus
            color: link.pressed ? Theme.secondaryForeground : page.linkColor
            verticalAlignment: Text.AlignVCenter
        }
    }

    SwipeView {
        id: myPivot
        objectName: "MyPivot"
        anchors.fill: parent
        clip: true

        Flickable {
            id: settingsSection
            objectName: "SettingsSection"
            contentHeight: settingsColumn.implicitHeight + 2 * Theme.spacingL
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: settingsColumn
                x: Theme.spacingL
                y: Theme.spacingS
                width: Math.min(settingsSection.width - 2 * Theme.spacingL, 640)
                spacing: Theme.spacingS

                SectionTitle {
                    Layout.topMargin: 0
                    text: Texts.get("SettingsPage_Appearance", "Appearance")
                }
                Switch {
                    id: useLightThemeToggleSwitch
                    objectName: "UseLightThemeToggleSwitch"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
                    leftPadding: 0
                    text: Texts.get("SettingsPage_UseLightTheme", "Light theme")
                    checked: page.part.useLightThemeButton
                    onToggled: page.part.useLightThemeButton = checked
                    Accessible.name: text
                    contentItem: Label {
                        leftPadding: useLightThemeToggleSwitch.indicator.width + useLightThemeToggleSwitch.spacing
                        text: useLightThemeToggleSwitch.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontBody
                        color: Theme.foreground
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                SectionTitle {
                    text: Texts.get("SettingsPage_Backups", "Backups")
                }
                Label {
                    Layout.fillWidth: true
                    text: Texts.get("SettingsPage_BackupFolder", "Backup folder")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.foreground
                }
                Label {
                    id: tbBackupFolder
                    objectName: "tbBackupFolder"
                    Layout.fillWidth: true
                    text: page.part.backupFolder.length > 0 ? page.part.backupFolder
                                                            : Texts.get("SettingsPage_NoBackupFolder",
                                                                        "No folder is chosen.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: Theme.fontBody
                    color: Theme.secondaryForeground
                }
                RowLayout {
                    objectName: "tbBackupFolderProblem"
                    Layout.fillWidth: true
                    visible: collapsedWhenEmptyConverter.convert(page.part.backupFolderProblem)
                    spacing: Theme.spacingS
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        name: "error_outline"
                        color: Theme.error
                    }
                    Label {
                        objectName: "tbBackupFolderProblemText"
                        Layout.fillWidth: true
                        text: page.part.backupFolderProblem
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontBody
                        color: Theme.error
                    }
                }
                CommandButton {
                    id: bChangeBackupFolder
                    objectName: "bChangeBackupFolder"
                    iconName: "folder_open"
                    enabled: falseWhenTrueConverter.convert(page.part.isChangingBackupFolder)
                    text: Texts.get("SettingsPage_ChangeBackupFolder", "Choose another folder")
                    onClicked: page.part.changeBackupFolderCommand.Execute()
                }
                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingS
                    text: Texts.get("SettingsPage_CompressionLevel", "Compression of new backups")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.foreground
                }
                Choice {
                    id: comboBoxCompressionLevels
                    objectName: "comboBoxCompressionLevels"
                    entryName: "compressionLevel"
                    model: page.part.backupCompressionLevels
                    currentIndex: page.part.selectedBackupCompressionLevel
                    onActivated: index => page.part.selectedBackupCompressionLevel = index
                }
                SettingCheckBox {
                    id: cbBackupToSingleFile
                    objectName: "cbBackupToSingleFile"
                    text: Texts.get("SettingsPage_BackupToSingleFile", "Back up to a single file")
                    checked: page.part.backupToSingleFile
                    onToggled: page.part.backupToSingleFile = checked
                }
                Note {
                    Layout.topMargin: -Theme.spacingS
                    leftPadding: cbBackupToSingleFile.indicator.width + cbBackupToSingleFile.spacing
                                 + cbBackupToSingleFile.leftPadding
                    text: Texts.get("SettingsPage_BackupToSingleFile_Description",
                                    "Each new backup is one archive, rather than a folder with the archive "
                                    + "and its description.")
                }
                SettingCheckBox {
                    id: cbConfirmation_BackupDelete
                    objectName: "cbConfirmation_BackupDelete"
                    text: Texts.get("SettingsPage_Confirmation_BackupDelete", "Ask before deleting a backup")
                    checked: page.part.confirmation_BackupDelete
                    onToggled: page.part.confirmation_BackupDelete = checked
                }
                SettingCheckBox {
                    id: cbConfirmation_BackupRestore
                    objectName: "cbConfirmation_BackupRestore"
                    text: Texts.get("SettingsPage_Confirmation_BackupRestore", "Ask before restoring a backup")
                    checked: page.part.confirmation_BackupRestore
                    onToggled: page.part.confirmation_BackupRestore = checked
                }

                SectionTitle {
                    text: Texts.get("SettingsPage_AppsCache", "App list")
                }
                Note {
                    font.pixelSize: Theme.fontBody
                    text: Texts.get("SettingsPage_AppsCache_Description",
                                    "Karvello keeps a list of the installed apps, so that it opens quickly. "
                                    + "Rebuild it when apps are missing or out of date.")
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    CommandButton {
                        id: bRebuildCacheData
                        objectName: "bRebuildCacheData"
                        width: Math.min(implicitWidth, parent.width)
                        iconName: "refresh"
                        text: Texts.get("SettingsPage_RebuildCache", "Rebuild the app list")
                        onClicked: page.part.rebuildCacheCommand.Execute()
                    }
                    CommandButton {
                        id: bClearCacheData
                        objectName: "bClearCacheData"
                        width: Math.min(implicitWidth, parent.width)
                        iconName: "delete_sweep"
                        text: Texts.get("SettingsPage_ClearCache", "Clear the app list")
                        onClicked: page.part.clearCasheCommand.Execute()
                    }
                }

                SectionTitle {
                    text: Texts.get("SettingsPage_Language", "Language")
                }
                Choice {
                    id: comboBoxLangs
                    objectName: "comboBoxLangs"
                    entryName: "lang"
                    model: page.part.langs
                    currentIndex: page.part.selectedLang
                    onActivated: index => page.part.selectedLang = index
                }
                Note {
                    objectName: "tbRestartForLang"
                    visible: booleanToVisibilityConverter.convert(page.part.showRestartForLang)
                    font.pixelSize: Theme.fontBody
                    color: Theme.foreground
                    text: Texts.get("SettingsPage_RestartForLang_Note",
                                    "The new language is used from the next start. To keep it, press "
                                    + "Close Karvello, then start Karvello again: closing the window does "
                                    + "not keep it.")
                }
                CommandButton {
                    id: bRestartForLang
                    objectName: "bRestartForLang"
                    visible: booleanToVisibilityConverter.convert(page.part.showRestartForLang)
                    highlighted: true
                    iconName: "power_settings_new"
                    text: Texts.get("SettingsPage_RestartForLang", "Close Karvello")
                    onClicked: page.part.restartForLangCommand.Execute()
                }
            }
        }

        Flickable {
            id: aboutSection
            objectName: "AboutSection"
            contentHeight: aboutColumn.implicitHeight + 2 * Theme.spacingL
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: aboutColumn
                x: Theme.spacingL
                y: Theme.spacingL
                width: Math.min(aboutSection.width - 2 * Theme.spacingL, 640)
                spacing: Theme.spacingM

                RowLayout {
                    id: rPApp
                    objectName: "rPApp"
                    Layout.fillWidth: true
                    spacing: Theme.spacingM

                    // The application's mark: its package carries no logo file of its own.
                    Rectangle {
                        id: logoImage
                        objectName: "LogoImage"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 72
                        color: Theme.accent
                        Icon {
                            anchors.centerIn: parent
                            name: "settings_backup_restore"
                            font.pixelSize: 44
                            color: Theme.accentText
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            id: displayNameTextBlock
                            objectName: "DisplayNameTextBlock"
                            Layout.fillWidth: true
                            text: page.about.displayName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontTitle
                            color: Theme.foreground
                        }
                        Label {
                            id: publisherTextBlock
                            objectName: "PublisherTextBlock"
                            Layout.fillWidth: true
                            text: Texts.format("SettingsPage_PublisherFormat", [page.about.publisher], "By {0}")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontBody
                            color: Theme.secondaryForeground
                        }
                        Label {
                            id: versionTextBlock
                            objectName: "VersionTextBlock"
                            Layout.fillWidth: true
                            text: Texts.format("SettingsPage_VersionFormat", [page.about.version], "Version {0}")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontBody
                            color: Theme.secondaryForeground
                        }
                    }
                }

                Label {
                    id: tbContact
                    objectName: "tbContact"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingM
                    text: Texts.get("SettingsPage_Contact",
                                    "Questions, ideas or trouble? Write to us, or ask in the forum.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.foreground
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    Icon {
                        name: "mail_outline"
                        color: page.linkColor
                    }
                    LinkButton {
                        id: bContact
                        objectName: "bContact"
                        Layout.fillWidth: true
                        text: page.about.supportEmail
                        onClicked: page.about.sendEMailCommand.Execute()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    Icon {
                        name: "forum"
                        color: page.linkColor
                    }
                    LinkButton {
                        id: bForum
                        objectName: "bForum"
                        Layout.fillWidth: true
                        text: Texts.get("SettingsPage_OpenForum", "The users' forum")
                        onClicked: page.about.goToTrivelTopicCommand.Execute()
                    }
                }
            }
        }
    }
}
