import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// One application: its name, logo, publisher, version and family name, the size of its data, the
// details (where it is installed and keeps its data), and its backups with their commands. A tap on
// the header starts the application, after a question.
PageEx {
    id: root
    objectName: "AppInfoPage"

    hamburgerMenuOnSwipe: true
    viewModel: vm

    // The accent as text: on a dark background a lighter tone of it, so that it reads.
    readonly property color linkColor: Theme.dark ? Qt.lighter(Theme.accent, 2.2) : Theme.accent

    AppInfoPageModel {
        id: vm
        objectName: "ViewModel"
    }
    BytesBitmapImageConverter {
        id: logoConverter
    }

    // The page is kept between visits: another application starts at the top.
    property string shownFamilyName
    readonly property string familyName: vm.hasAppInfo ? vm.familyName : ""
    onFamilyNameChanged: {
        if (root.familyName.length > 0 && root.familyName !== root.shownFamilyName) {
            root.shownFamilyName = root.familyName;
            mainLayout.contentY = 0;
        }
    }

    header: PageHeader {
        objectName: "PageHeader"
        text: vm.hasAppInfo ? vm.displayName : Texts.get("LoadingAppInfo")
        frame: root.frame
    }

    footer: CommandBar {
        id: commandBar
        objectName: "commandBar"
        primaryCommands: [
            Action {
                objectName: "bBackupData"
                text: Texts.get("AppInfoPage_BackupData", "Back up")
                icon.name: "backup"
                enabled: vm.hasAppInfo && !vm.isRefreshingInfo && !vm.isRefreshingBackups
                onTriggered: vm.backupCommand.Execute()
            },
            Action {
                objectName: "bResetData"
                text: Texts.get("AppInfoPage_ResetData", "Reset")
                icon.name: "delete_sweep"
                enabled: vm.hasAppInfo && !vm.isRefreshingInfo && !vm.isResetting
                onTriggered: vm.backup_ResetDataCommand.Execute()
            },
            Action {
                objectName: "bRefresh"
                text: Texts.get("AppInfoPage_Refresh", "Refresh")
                icon.name: "refresh"
                enabled: vm.canRefreshInfo
                onTriggered: vm.refreshInfoCommand.Execute()
            }
        ]
        secondaryCommands: [
            Action {
                objectName: "bArchiveTheInstallationFolder"
                text: Texts.get("AppInfoPage_ArchiveInstallationFolder", "Archive the installation folder")
                icon.name: "archive"
                enabled: vm.hasAppInfo && vm.installedLocation.length > 0
                onTriggered: vm.archiveInsallationFolderCommand.Execute()
            },
            Action {
                objectName: "bLaunchApp"
                text: Texts.get("AppInfoPage_LaunchApp", "Start the app")
                icon.name: "launch"
                enabled: vm.hasAppInfo && !vm.isRefreshingInfo
                onTriggered: vm.launchAppCommand.Execute()
            }
        ]
    }

    // A label over its value, the value selectable so that it can be copied in part.
    component InfoField: ColumnLayout {
        id: field
        property alias label: fieldLabel.text
        property alias value: fieldValue.text
        property alias labelName: fieldLabel.objectName
        property alias valueName: fieldValue.objectName
        default property alias trailing: fieldRow.data

        Layout.fillWidth: true
        spacing: 0
        Label {
            id: fieldLabel
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            color: Theme.secondaryForeground
        }
        RowLayout {
            id: fieldRow
            Layout.fillWidth: true
            // Rows with and without buttons stand at the same spacing.
            Layout.minimumHeight: Theme.touchTarget
            spacing: 0
            TextEdit {
                id: fieldValue
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAnywhere
                font.pixelSize: Theme.fontBody
                font.family: Theme.textFont
                color: Theme.foreground
                selectionColor: Theme.accent
                selectedTextColor: Theme.accentText
                Accessible.name: fieldLabel.text
            }
        }
    }

    Flickable {
        id: mainLayout
        objectName: "mainLayout"
        anchors.fill: parent
        contentHeight: rootLayout.implicitHeight + 2 * Theme.spacingM
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: rootLayout
            objectName: "rootLayout"
            x: Theme.spacingM
            y: Theme.spacingM
            width: Math.min(mainLayout.width - 2 * Theme.spacingM, 720)
            spacing: Theme.spacingM

            ItemDelegate {
                id: headerPanel
                objectName: "Header"
                Layout.fillWidth: true
                padding: Theme.spacingS
                enabled: vm.hasAppInfo
                Accessible.name: vm.displayName
                Accessible.description: Texts.get("AppInfoPage_LaunchApp", "Start the app")
                onClicked: vm.Header_Tapped()
                background: Rectangle {
                    color: headerPanel.down ? Qt.darker(Theme.chrome, 1.1) : Theme.chrome
                    border.color: headerPanel.visualFocus ? Theme.accent : "transparent"
                    border.width: 2
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Rectangle {
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        Layout.alignment: Qt.AlignTop
                        color: Theme.accent
                        Image {
                            id: appIcon
                            objectName: "APPIcon"
                            anchors.fill: parent
                            anchors.margins: 4
                            source: logoConverter.convert(vm.logo)
                            fillMode: Image.PreserveAspectFit
                            // A few bytes of this application's own: nothing to keep for others.
                            cache: false
                            visible: status === Image.Ready
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: !appIcon.visible
                            name: "apps"
                            font.pixelSize: 36
                            color: Theme.accentText
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 2
                        Label {
                            objectName: "APPName"
                            Layout.fillWidth: true
                            text: vm.displayName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontSubtitle
                            color: Theme.foreground
                        }
                        Label {
                            objectName: "APPPublisherName"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: vm.publisher
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontCaption
                            color: Theme.secondaryForeground
                        }
                    }
                }
            }

            ColumnLayout {
                id: rlAppInfo
                objectName: "RLAppInfo"
                Layout.fillWidth: true
                spacing: Theme.spacingS

                InfoField {
                    labelName: "APPVersionLable"
                    valueName: "APPVersion"
                    label: Texts.get("AppInfoPage_Version", "Version")
                    value: vm.version
                }
                InfoField {
                    labelName: "APPDataSizeLable"
                    valueName: "APPDataSize"
                    label: Texts.get("AppInfoPage_DataSize", "Size of the data")
                    value: vm.dataSize
                    BusyIndicator {
                        objectName: "ProgressRing_AppSize"
                        running: vm.isRefreshingDataSize
                        visible: running
                        implicitWidth: 32
                        implicitHeight: 32
                    }
                    IconButton {
                        objectName: "bRefreshSize"
                        icon: "refresh"
                        label: Texts.get("AppInfoPage_RefreshSize", "Measure the data again")
                        display: AbstractButton.IconOnly
                        enabled: vm.canRefreshDataSize
                        onClicked: vm.refreshSizeCommand.Execute()
                    }
                }
                InfoField {
                    labelName: "APPIDLable"
                    valueName: "APPID"
                    label: Texts.get("AppInfoPage_FamilyName", "Family name")
                    value: vm.familyName
                    IconButton {
                        objectName: "bCopyFamilyName"
                        icon: "content_copy"
                        label: Texts.get("AppInfoPage_Copy", "Copy")
                        display: AbstractButton.IconOnly
                        enabled: vm.familyName.length > 0
                        onClicked: vm.CopyToClipBoard_FamilyName()
                    }
                }
            }

            ColumnLayout {
                id: spMoreDetails
                objectName: "spMoreDetails"
                Layout.fillWidth: true
                spacing: Theme.spacingS

                Button {
                    id: bShowDetails
                    objectName: "bShowDetails"
                    flat: true
                    leftPadding: 0
                    implicitHeight: Theme.touchTarget
                    text: rpShowDetails.visible ? Texts.get("HideDetails", "Hide Details")
                                                : Texts.get("bShowDetails.Content", "Show Details")
                    Accessible.name: text
                    onClicked: rpShowDetails.visible = !rpShowDetails.visible
                    contentItem: RowLayout {
                        spacing: Theme.spacingXS
                        Icon {
                            name: rpShowDetails.visible ? "expand_less" : "expand_more"
                            color: root.linkColor
                        }
                        Label {
                            text: bShowDetails.text
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontBody
                            color: root.linkColor
                        }
                    }
                }
                ColumnLayout {
                    id: rpShowDetails
                    objectName: "rpShowDetails"
                    visible: false
                    Layout.fillWidth: true
                    spacing: Theme.spacingS

                    InfoField {
                        labelName: "APPInstalledLocationLable"
                        valueName: "APPInstalledLocation"
                        label: Texts.get("AppInfoPage_InstalledLocation", "Installed in")
                        value: vm.installedLocation
                        IconButton {
                            objectName: "bCopyInstalledLocation"
                            icon: "content_copy"
                            label: Texts.get("AppInfoPage_Copy", "Copy")
                            display: AbstractButton.IconOnly
                            enabled: vm.installedLocation.length > 0
                            onClicked: vm.CopyToClipBoard_InstalledLocation()
                        }
                    }
                    InfoField {
                        labelName: "APPDataLocationLable"
                        valueName: "APPDataLocation"
                        label: Texts.get("AppInfoPage_DataLocation", "Data folder")
                        value: vm.dataFolder
                        IconButton {
                            objectName: "bCopyDataLocation"
                            icon: "content_copy"
                            label: Texts.get("AppInfoPage_Copy", "Copy")
                            display: AbstractButton.IconOnly
                            enabled: vm.dataFolder.length > 0
                            onClicked: vm.CopyToClipBoard_DataFolder()
                        }
                        IconButton {
                            objectName: "bGotoDataLocation"
                            icon: "folder_open"
                            label: Texts.get("AppInfoPage_OpenFolder", "Open the folder")
                            display: AbstractButton.IconOnly
                            enabled: vm.hasAppInfo
                            onClicked: vm.openFolder_DataCommand.Execute()
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.divider
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    id: tbBackups
                    objectName: "tbBackups"
                    Layout.fillWidth: true
                    text: Texts.get("AppInfoPage_Backups", "Backups")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSubtitle
                    color: Theme.foreground
                    Accessible.role: Accessible.Heading
                }
                BusyIndicator {
                    objectName: "ProgressRing_Backups"
                    running: vm.isRefreshingBackups
                    visible: running
                    implicitWidth: 32
                    implicitHeight: 32
                }
                IconButton {
                    objectName: "bGotoBackupLocation"
                    icon: "folder_open"
                    label: Texts.get("AppInfoPage_OpenBackupFolder", "Open the backup folder")
                    display: AbstractButton.IconOnly
                    enabled: vm.hasAppInfo
                    onClicked: vm.openFolder_BackupFolderCommand.Execute()
                }
                IconButton {
                    objectName: "bRefreshBackups"
                    icon: "refresh"
                    label: Texts.get("AppInfoPage_RefreshBackups", "List the backups again")
                    display: AbstractButton.IconOnly
                    enabled: vm.canRefreshBackups
                    onClicked: vm.refreshBackupsCommand.Execute()
                }
            }

            Label {
                id: tbNoBackups
                objectName: "tbNoBackups"
                Layout.fillWidth: true
                visible: vm.showNoBackups
                text: Texts.get("AppInfoPage_NoBackups", "This app has no backups yet.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }

            ListView {
                id: lvBackups
                objectName: "lvBackups"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                interactive: false
                keyNavigationEnabled: true
                model: vm.backups
                currentIndex: vm.selectedBackupIndex
                delegate: BackupRow {
                    id: backupRow
                    objectName: "backupRow" + backupRow.index
                    selected: ListView.isCurrentItem
                    onClicked: vm.selectedBackupIndex = backupRow.index
                    onRestoreRequested: vm.backup_RestoreCommand.Execute(backupRow.index)
                    onDeleteRequested: vm.backup_DeleteCommand.Execute(backupRow.index)
                    onOpenRequested: vm.backup_OpenZipFileCommand.Execute(backupRow.index)
                }
            }
        }
    }
}
