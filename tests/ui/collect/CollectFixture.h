#pragma once

#include "AppInfoFixture.h"

#include "ui/ViewModels/AppsListPageModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

namespace testing_support::ui {

// The application on a phone with the notes and weather applications, its list page open, and the
// ways to back a selection of it up into a collection through the page's own buttons and dialogs.
class CollectTest : public AppInfoTest {
protected:
    void SetUp() override;

    // Opens the list from the main page and waits until it has loaded and refreshed.
    void openList();
    Karvello::Ui::AppsListPageModel* listModel();
    // The visible row of that display name in the grouped list; null for none.
    QQuickItem* row(const QString& displayName);
    // Turns multi-selection on, ticks the rows and presses the backup button.
    void selectAndBackUp(const QStringList& displayNames);
    // Waits until a toast follows the first toastsBefore and nothing modal is left; its text. The
    // symbol of the newest toast.
    QString toastAfterRun(int toastsBefore);
    QString lastSymbol() const;

    std::filesystem::path collections() const { return backups() / "_AppsBackupCollection"; }
    // The family names AppsInfo.txt of the collection lists, in order.
    QStringList members(const QString& folderName) const;

    void TearDown() override;

    // Toasts shown since the start of the test.
    int toastsShown = 0;
    QMetaObject::Connection toastCounter;
};

// What the busy overlay showed, one line per change: the sub-text, the bar's value or "ring", and
// "cancel" while it offers its cancel button.
class OverlayRecorder {
public:
    OverlayRecorder();
    // Called with each new sub-text, until it answers true.
    void onSubText(std::function<bool(const QString&)> handler) { m_handler = std::move(handler); }
    const QStringList& shown() const { return m_shown; }

private:
    void record();

    QStringList m_shown;
    std::function<bool(const QString&)> m_handler;
    // Ends every connection with the recorder.
    QObject m_context;
};

// A press and release at the item's centre delivered at once, with no other event handled in between.
void clickNow(QQuickItem* item);

inline const QString notesName = QStringLiteral("Orvane Notes");
inline const QString weatherDisplayName = QStringLiteral("Tarnwick Weather");

} // namespace testing_support::ui
