/*
 * Gives tests the state of the shown picker from PagePickers and sends clicks and keys to the
 * window, so choices go through the interface while checks read the model.
 */
#include "PickerDriver.h"

#include "support/ui/UiTest.h"

#include "ui/Pickers/PagePickers.h"

#include <QTest>

namespace testing_support::ui {

using Karvello::Ui::PagePickers;
using Karvello::Ui::PickerEntries;
using Karvello::Ui::PickerPageModel;

PickerPageModel* shownPicker()
{
    return PagePickers::instance()->current();
}

bool pickerShows(const std::filesystem::path& folder)
{
    const QString path = QString::fromStdString(folder.string());
    const bool shown = waitFor([&] {
        // The page is fetched anew on each poll, as it may appear or change meanwhile. Until
        // loading ends, its rows may not be the folder's.
        const PickerPageModel* page = shownPicker();
        return page && page->folder() == path && !page->loading();
    });
    EXPECT_TRUE(shown) << folder << " shows " << (shownPicker() ? shownPicker()->folder().toStdString() : "nothing");
    return shown;
}

QStringList pickerRows()
{
    QStringList names;
    PickerPageModel* page = shownPicker();
    if (!page)
        return names;
    for (int row = 0; row < page->entries()->rowCount(); ++row)
        names << page->entries()->at(row)->name;
    return names;
}

void clickPickerRow(QQuickWindow* window, const QString& name)
{
    click(window, QStringLiteral("PickerRow_") + name);
}

void typeFileName(QQuickWindow* window, const QString& name)
{
    QQuickItem* box = waitForItem(window, QStringLiteral("PickerFileName"));
    ASSERT_TRUE(box);
    click(box);
    // Select all, then delete, so that an empty name leaves the box empty although nothing is
    // typed.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    typeText(window, name);
}

} // namespace testing_support::ui
