/*
 * Stores a menu entry's state and reports changes through one shared signal, so listeners learn
 * that something changed but not what. Setting an equal value is silent, which lets the menu
 * reassign the check of its whole list on a page change.
 */
#include "HamburgerButtonInfo.h"

namespace kit {

void HamburgerButtonInfo::setPageType(const QString& pageType)
{
    if (m_pageType == pageType)
        return;
    m_pageType = pageType;
    emit changed();
}

void HamburgerButtonInfo::setVisibility(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit changed();
}

void HamburgerButtonInfo::setIsChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit changed();
}

void HamburgerButtonInfo::setIsEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

} // namespace kit
