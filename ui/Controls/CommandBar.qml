import QtQml.Models
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The application bar: the primary commands as buttons with icon and label, as many as the width
// holds; the others and the secondary commands in the "more" menu. Nothing is ever clipped: a button
// is as wide as the longest word of its label needs, and the label takes two lines where it must.
// Each command is an Action whose icon.name is the icon's name; its objectName names its button. A
// command that declares `visible` (AppBarButton) is left out while it is false. An AppBarSeparator
// among the primary commands is drawn as a line between the buttons either side of it, when both
// are shown.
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

    readonly property int buttonWidth: 64
    readonly property int maximumButtonWidth: 104
    readonly property int separatorWidth: 7
    readonly property int moreWidth: Theme.touchTarget

    function isSeparator(command) {
        return command.separator === true;
    }
    // A button's width: room for the longest word of its label, within the bounds.
    function widthOf(command) {
        if (bar.isSeparator(command))
            return bar.separatorWidth;
        let longest = 0;
        for (const word of command.text.split(/\s+/))
            longest = Math.max(longest, captionMetrics.advanceWidth(word));
        return Math.min(bar.maximumButtonWidth, Math.max(bar.buttonWidth, Math.ceil(longest) + 2 * Theme.spacingS));
    }
    // The shown primary commands that fit, in order, with the separators that stand between two of
    // them; when some do not fit, the "more" button's room is kept.
    function place(room) {
        const placed = [];
        let used = 0;
        let pending = null;
        for (const command of bar.shownPrimary) {
            if (bar.isSeparator(command)) {
                if (placed.length > 0)
                    pending = command;
                continue;
            }
            const needed = bar.widthOf(command) + (pending ? bar.separatorWidth : 0);
            if (used + needed > room)
                return {commands: placed, complete: false};
            if (pending)
                placed.push(pending);
            pending = null;
            placed.push(command);
            used += needed;
        }
        return {commands: placed, complete: true};
    }
    readonly property var placed: {
        const room = width - 2 * Theme.spacingS;
        const all = bar.place(room);
        if (all.complete && shownSecondary.length === 0)
            return all.commands;
        return bar.place(room - moreWidth).commands;
    }
    readonly property var overflow: {
        const items = [];
        for (const command of shownPrimary) {
            if (!bar.isSeparator(command) && placed.indexOf(command) < 0)
                items.push(command);
        }
        for (const command of shownSecondary)
            items.push(command);
        return items;
    }

    FontMetrics {
        id: captionMetrics
        font.family: bar.font.family
        font.pixelSize: Theme.fontCaption
    }

    padding: 0
    implicitHeight: Math.max(56, commands.implicitHeight)
    background: Rectangle {
        color: Theme.chrome
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    RowLayout {
        id: commands
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingS
        anchors.rightMargin: Theme.spacingS
        spacing: 0

        Item {
            Layout.fillWidth: true
        }
        Repeater {
            model: bar.primaryCommands
            delegate: Loader {
                id: slot
                required property Action modelData
                visible: bar.placed.indexOf(slot.modelData) >= 0
                Layout.preferredWidth: bar.widthOf(slot.modelData)
                Layout.fillHeight: true
                sourceComponent: bar.isSeparator(slot.modelData) ? line : button

                Component {
                    id: line
                    Item {
                        Rectangle {
                            anchors.centerIn: parent
                            width: 1
                            height: parent.height - 2 * Theme.spacingM
                            color: Theme.divider
                        }
                    }
                }
                Component {
                    id: button
                    IconButton {
                        objectName: slot.modelData.objectName
                        icon: slot.modelData.icon.name
                        label: slot.modelData.text
                        enabled: slot.modelData.enabled
                        onClicked: slot.modelData.trigger()
                    }
                }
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
            // Its tip would lie over the menu it opens.
            toolTipEnabled: !moreMenu.visible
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
                // A long label takes a second line rather than losing its end.
                implicitHeight: Math.max(Theme.touchTarget, entryLabel.implicitHeight + 2 * Theme.spacingS)
                onTriggered: moreMenu.chosen = entry.modelData
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        name: entry.modelData.icon.name
                        color: entry.enabled ? Theme.foreground : Theme.secondaryForeground
                    }
                    Label {
                        id: entryLabel
                        Layout.fillWidth: true
                        text: entry.text
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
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
