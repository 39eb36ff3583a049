import QtQuick
import QtQuick.Controls

// The navigation frame: it shows one page, the current one, and moves pages in and out. The navigation
// service drives it: makePage makes a page from its markup's address, off screen; showPage brings a
// page in (sliding as a new page or as one returned to); dropPage lets a page go once it is off screen.
// A page that is neither shown nor dropped waits off screen to be shown again.
StackView {
    id: frame

    // Room that page headers leave on their left for the menu's button, which lies over them.
    property real headerInset: 0
    // Pages dropped while they were still moving out.
    property var leaving: []

    function makePage(url) {
        const component = Qt.createComponent(url);
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        return component.createObject(shelf);
    }
    function showPage(page, returning) {
        // A page asked for while another still moves in comes at once, not in a second slide over it.
        const operation = frame.busy ? StackView.Immediate
                                     : returning ? StackView.PopTransition : StackView.PushTransition;
        return frame.replace(null, page, {}, operation);
    }
    function dropPage(page) {
        frame.leaving.push(page);
        if (!frame.busy)
            frame.destroyLeaving();
    }
    function destroyLeaving() {
        const pages = frame.leaving;
        frame.leaving = [];
        for (const page of pages) {
            if (page)
                page.destroy();
        }
    }

    onBusyChanged: if (!busy) destroyLeaving()

    // The pages off screen: the frame hands a page back here when it leaves the screen.
    Item {
        id: shelf
        visible: false
    }
}
