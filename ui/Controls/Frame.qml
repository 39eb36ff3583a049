import QtQuick
import QtQuick.Controls

// The navigation frame: the pages one above the other, the current one on top. The navigation service
// drives it through the three functions; each page is made from its markup's address.
StackView {
    id: frame

    // Room that page headers leave on their left for the menu's button, which lies over them.
    property real headerInset: 0

    function pushPage(url) {
        return frame.push(url);
    }
    function replacePage(url) {
        return frame.replace(url);
    }
    function popPage() {
        frame.pop();
    }
}
