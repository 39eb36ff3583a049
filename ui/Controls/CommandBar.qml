import QtQml.Models
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The application bar: the primary commands as buttons with icon and label, as many as the width
// holds, the first always; the others and the secondary commands in the "more" menu. A label stands
// on one line where the buttons fit so; where they do not, a button narrows to its longest word and
// its label takes two lines. The bar has room for two lines on every page, so that it keeps one
// height whatever its labels.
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
    // A button's width: its whole label on one line (up to the widest a one-line button may be), or
    // (compact) its longest word, within the bounds.
    readonly property int maximumOneLineWidth: 200
    function widthOf(command, compact) {
        if (bar.isSeparator(command))
            return bar.separatorWidth;
        const oneLine = Math.ceil(captionMetrics.advanceWidth(command.text)) + 2 * Theme.spacingS;
        if (!compact && oneLine <= bar.maximumOneLineWidth)
            return Math.max(bar.buttonWidth, oneLine);
        let longest = 0;
        for (const word of command.text.split(/\s+/))
            longest = Math.max(longest, captionMetrics.advanceWidth(word));
        return Math.min(bar.maximumButtonWidth, Math.max(bar.buttonWidth, Math.ceil(longest) + 2 * Theme.spacingS));
    }
    // The shown primary commands that fit, in order, with the separators that stand between two of
    // them, and the width of each. The first command is placed even where it has less room than it
    // would like.
    function place(room, compact) {
        const placed = {commands: [], widths: [], complete: true};
        let used = 0;
        let pending = null;
        for (const command of bar.shownPrimary) {
            if (bar.isSeparator(command)) {
                if (placed.commands.length > 0)
                    pending = command;
                continue;
            }
            let width = bar.widthOf(command, compact);
            const needed = width + (pending ? bar.separatorWidth : 0);
            if (used + needed > room) {
                if (placed.commands.length > 0) {
                    placed.complete = false;
                    return placed;
                }
                width = Math.max(0, room);
            }
            if (pending) {
                placed.commands.push(pending);
                placed.widths.push(bar.separatorWidth);
            }
            pending = null;
            placed.commands.push(command);
            placed.widths.push(width);
            used += needed;
        }
        return placed;
    }
    // One-line labels unless narrower buttons let more commands stand in the bar; when some do not
    // fit, the "more" button's room is kept.
    function bestPlace(room) {
        const wide = bar.place(room, false);
        if (wide.complete)
            return wide;
        const compact = bar.place(room, true);
        return compact.commands.length > wide.commands.length ? compact : wide;
    }
    readonly property var placement: {
        const room = width - 2 * Theme.spacingS;
        const all = bar.bestPlace(room);
        if (all.complete && shownSecondary.length === 0)
            return all;
        return bar.bestPlace(room - moreWidth);
    }
    readonly property var placed: placement.commands
    function placedWidth(command) {
        const i = bar.placed.indexOf(command);
        return i < 0 ? 0 : bar.placement.widths[i];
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
    // The icon, two lines of labels and the button's margins: the same on every page.
    implicitHeight: Math.max(56, Theme.iconSize + 2 + Math.ceil(2 * 0.9 * captionMetrics.height) + 2 * Theme.spacingS)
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
                Layout.preferredWidth: bar.placedWidth(slot.modelData)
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
