import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The home page: what Karvello does, and the ways on to the apps, the settings and the about section.
PageEx {
    id: page
    objectName: "MainPage"

    navigationCacheMode: "Disabled"
    hamburgerMenuOnSwipe: true
    viewModel: mainViewModel

    MainPageViewModel {
        id: mainViewModel
        objectName: "ViewModel"
    }

    header: PageHeader {
        id: pageHeader
        objectName: "PageHeader"
        text: "Karvello"
        frame: page.frame
    }

    footer: CommandBar {
        primaryCommands: [
            Action {
                objectName: "AppBarSettings"
                text: Texts.get("MainPage_Settings", "Settings")
                icon.name: "settings"
                onTriggered: mainViewModel.GotoSettings()
            },
            Action {
                objectName: "AppBarAbout"
                text: Texts.get("MainPage_About", "About")
                icon.name: "info"
                onTriggered: mainViewModel.GotoAbout()
            }
        ]
    }

    component Tile: ItemDelegate {
        id: tile
        property string glyph
        property string title
        property string description

        Layout.fillWidth: true
        implicitHeight: Math.max(72, implicitContentHeight + topPadding + bottomPadding)
        padding: Theme.spacingM
        // Tab reaches the tiles; Enter opens one.
        focusPolicy: Qt.StrongFocus
        Accessible.name: title
        Accessible.description: description
        background: Rectangle {
            color: tile.down ? Qt.darker(Theme.chrome, 1.1) : Theme.chrome
            border.color: tile.visualFocus ? Theme.accent : "transparent"
            border.width: 2
        }
        contentItem: RowLayout {
            spacing: Theme.spacingM
            Rectangle {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                Layout.alignment: Qt.AlignTop
                color: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    name: tile.glyph
                    color: Theme.accentText
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: tile.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSubtitle
                    color: Theme.foreground
                }
                Label {
                    Layout.fillWidth: true
                    text: tile.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondaryForeground
                }
            }
        }
    }

    Flickable {
        id: mainRP
        objectName: "mainRP"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: Theme.spacingL
            y: Theme.spacingL
            width: Math.min(mainRP.width - 2 * Theme.spacingL, 640)
            spacing: Theme.spacingM

            Label {
                id: tbMainInfo
                objectName: "tbMainInfo"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingS
                text: Texts.get("MainPage_MainInfo",
                                "Back up the data of the apps on your phone, restore it when you need it, "
                                + "or reset an app to a fresh start.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.foreground
            }
            Tile {
                id: bAppsList
                objectName: "bAppsList"
                glyph: "apps"
                title: Texts.get("MainPage_AppsList", "Apps")
                description: Texts.get("MainPage_AppsList_Description", "Back up, restore or reset an app's data")
                onClicked: mainViewModel.GotoAppsList()
            }
            Tile {
                id: bSettings
                objectName: "bSettings"
                glyph: "settings"
                title: Texts.get("MainPage_Settings", "Settings")
                description: Texts.get("MainPage_Settings_Description",
                                       "Backup folder, compression, theme and language")
                onClicked: mainViewModel.GotoSettings()
            }
            Tile {
                id: bAbout
                objectName: "bAbout"
                glyph: "info"
                title: Texts.get("MainPage_About", "About")
                description: Texts.get("MainPage_About_Description", "Version, support and the forum")
                onClicked: mainViewModel.GotoAbout()
            }
        }
    }
}
