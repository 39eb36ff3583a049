#pragma once

#include "HamburgerButtonInfo.h"

#include "engine/EngineHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kit {

class NavigationService;

// The menu around the navigation frame: its entries and its state. The shell's markup lays it out: a
// pane over the page on narrow windows, docked beside it on wide ones; isOpen opens the pane (or widens
// the docked one), isFullScreen hides pane and button and gives the page the whole window.
class HamburgerMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFullScreen READ IsFullScreen WRITE setIsFullScreen NOTIFY isFullScreenChanged)
    Q_PROPERTY(bool isOpen READ IsOpen WRITE setIsOpen NOTIFY isOpenChanged)
    Q_PROPERTY(OpenCloseModes openCloseMode READ OpenCloseMode WRITE setOpenCloseMode NOTIFY openCloseModeChanged)
    Q_PROPERTY(bool hamburgerButtonVisible READ HamburgerButtonVisibility WRITE setHamburgerButtonVisibility NOTIFY
                   hamburgerButtonVisibilityChanged)
    Q_PROPERTY(QQmlListProperty<kit::HamburgerButtonInfo> primaryButtons READ primaryButtonList NOTIFY buttonsChanged)
    Q_PROPERTY(
        QQmlListProperty<kit::HamburgerButtonInfo> secondaryButtons READ secondaryButtonList NOTIFY buttonsChanged)
    // The theme the menu is styled in: 0 light, 1 dark, -1 the window's.
    Q_PROPERTY(int styleTheme READ styleThemeValue NOTIFY stylesChanged)
    // Set by the layout: the open pane lies over the page (narrow windows), rather than beside it.
    Q_PROPERTY(bool overlay MEMBER m_overlay NOTIFY overlayChanged)
public:
    // Auto and Swipe: the hamburger button, a tap beside the open pane and a swipe open and close it.
    // Tap: the button and the tap only. None: only the program.
    enum OpenCloseModes { Auto, Tap, Swipe, None };
    Q_ENUM(OpenCloseModes)

    explicit HamburgerMenu(QObject* parent = nullptr);

    bool IsFullScreen() const { return m_fullScreen; }
    void setIsFullScreen(bool fullScreen);
    bool IsOpen() const { return m_open; }
    void setIsOpen(bool open);
    OpenCloseModes OpenCloseMode() const { return m_openCloseMode; }
    void setOpenCloseMode(OpenCloseModes mode);
    bool HamburgerButtonVisibility() const { return m_buttonVisible; }
    void setHamburgerButtonVisibility(bool visible);
    bool isOverlay() const { return m_overlay; }

    QList<HamburgerButtonInfo*> PrimaryButtons() const { return m_primary; }
    QList<HamburgerButtonInfo*> SecondaryButtons() const { return m_secondary; }
    // Takes the buttons over (the menu becomes their parent) in place of the ones it had.
    void setPrimaryButtons(const QList<HamburgerButtonInfo*>& buttons);
    void setSecondaryButtons(const QList<HamburgerButtonInfo*>& buttons);

    NavigationService* navigationService() const;
    // The entries lead through this service, and the entry of its current page is checked.
    void setNavigationService(NavigationService* service);

    // Styles the menu in the theme given; none styles it as the window is. The styles are computed
    // anew each time, so clearExisting changes nothing.
    void RefreshStyles(std::optional<Karvello::AppTheme> theme, bool clearExisting);
    std::optional<Karvello::AppTheme> StyleTheme() const { return m_styleTheme; }

    // Whether a swipe may open or close the menu now (not in the modes None and Tap).
    bool SwipeAllowed() const { return m_openCloseMode != None && m_openCloseMode != Tap; }
    // A swipe's cumulative horizontal translation decides: below -24 closes, above 24 opens, in between
    // nothing. Device-independent pixels, positive to the right.
    void ApplySwipe(double cumulativeX);

    // A tapped entry: goes to its page unless that page is shown already; closePane closes an overlay pane.
    Q_INVOKABLE void navigate(kit::HamburgerButtonInfo* button, bool closePane);

signals:
    void isFullScreenChanged();
    void isOpenChanged();
    void openCloseModeChanged();
    void hamburgerButtonVisibilityChanged();
    void buttonsChanged();
    void stylesChanged();
    void overlayChanged();

private:
    QQmlListProperty<HamburgerButtonInfo> primaryButtonList();
    QQmlListProperty<HamburgerButtonInfo> secondaryButtonList();
    void checkCurrentPage();
    int styleThemeValue() const { return m_styleTheme ? static_cast<int>(*m_styleTheme) : -1; }

    bool m_fullScreen = false;
    bool m_open = false;
    OpenCloseModes m_openCloseMode = Auto;
    bool m_buttonVisible = true;
    bool m_overlay = false;
    QList<HamburgerButtonInfo*> m_primary;
    QList<HamburgerButtonInfo*> m_secondary;
    QPointer<NavigationService> m_navigation;
    QMetaObject::Connection m_pageConnection;
    std::optional<Karvello::AppTheme> m_styleTheme;
};

} // namespace kit
