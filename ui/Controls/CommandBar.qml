import QtQml.Models
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The application bar: the primary commands as buttons with icon and label, as many as the width
// holds; the others and the secondary commands in the "more" menu. Nothing is ever clipped.
// Each command is an Action whose icon.name is the icon's name; its objectName names its button. A
// command that declares `visible` (AppBarButton) is left out while it is false.
ToolBar {
    id: bar

    property list<Action> primaryCommands
    property list<Action> secondaryCommands
    readonly property var shownPrimary: bar.shown(primaryCommands)
    readonly property var shownSecondary: bar.shown(secondaryCommands)

    function shown(commands) {
        const items = [];
        for (let i = 0; i < commands.length; ++i) {
            if (commands[i].visible !== false)
                items.push(commands[i]);
        }
        return items;
    }

    readonly property int buttonWidth: 72
    readonly property int moreWidth: Theme.touchTarget
    readonly property int shownCount: {
        const count = shownPrimary.length;
        const room = width - 2 * Theme.spacingS;
        if (shownSecondary.length === 0 && count * buttonWidth <= room)
            return count;
        return Math.max(0, Math.min(count, Math.floor((room - moreWidth) / buttonWidth)));
    }
    readonly property var overflow: {
        const items = [];
        for (let i = shownCount; i < shownPrimary.length; ++i)
            items.push(shownPrimary[i]);
        for (let j = 0; j < shownSecondary.length; ++j)
            items.push(shownSecondary[j]);
        return items;
    }

    padding: 0
    implicitHeight: 56
    background: Rectangle {
        color: Theme.chrome
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingS
        anchors.rightMargin: Theme.spacingS
        spacing: 0

        Item {
            Layout.fillWidth: true
        }
        Repeater {
            model: bar.primaryCommands
            delegate: IconButton {
                id: command
                required property Action modelData
                required property int index
                objectName: command.modelData.objectName
                readonly property int shownIndex: bar.shownPrimary.indexOf(command.modelData)
                visible: command.shownIndex >= 0 && command.shownIndex < bar.shownCount
                Layout.preferredWidth: bar.buttonWidth
                Layout.fillHeight: true
                icon: command.modelData.icon.name
                label: command.modelData.text
                enabled: command.modelData.enabled
                onClicked: command.modelData.trigger()
            }
        }
        IconButton {
            id: moreButton
            objectName: "MoreButton"
            visible: bar.overflow.length > 0
            Layout.preferredWidth: bar.moreWidth
            Layout.fillHeight: true
            icon: "more_horiz"
            label: Texts.get("More", "More")
            display: AbstractButton.IconOnly
            onClicked: moreMenu.open()
        }
    }

    Menu {
        id: moreMenu
        objectName: "MoreMenu"
        width: Math.min(bar.width - 2 * Theme.spacingS, 320)
        x: bar.width - width
        y: -height

        // A chosen entry acts once the menu is closed: its command may change which commands the bar
        // shows, and entries made anew while the menu was still closing left it standing.
        property Action chosen: null
        onClosed: {
            const action = moreMenu.chosen;
            moreMenu.chosen = null;
            if (action)
                action.trigger();
        }

        Instantiator {
            model: bar.overflow
            delegate: MenuItem {
                id: entry
                required property Action modelData
                objectName: entry.modelData.objectName
                text: entry.modelData.text
                enabled: entry.modelData.enabled
                implicitHeight: Theme.touchTarget
                onTriggered: moreMenu.chosen = entry.modelData
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        name: entry.modelData.icon.name
                        color: entry.enabled ? Theme.foreground : Theme.secondaryForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: entry.enabled ? Theme.foreground : Theme.secondaryForeground
                    }
                }
            }
            onObjectAdded: (index, object) => moreMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => moreMenu.removeItem(object)
        }
    }
}
