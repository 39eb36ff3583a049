#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The code of the welcome page (WelcomePage.qml), shown full screen while no usable backup folder is
// stored: its one button lets the user choose the folder, then the main page follows.
class WelcomePage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WelcomePageCode)
    // Whether bSelectBackupFolder may be pressed: not while the folder is being chosen.
    Q_PROPERTY(bool selectEnabled READ selectEnabled NOTIFY selectEnabledChanged)
    // The page is shown at a start whose stored backup folder cannot be opened (a drive that is not
    // connected): this names it and says so. Empty when no folder was stored.
    Q_PROPERTY(QString missingFolderNote READ missingFolderNote NOTIFY selectEnabledChanged)
public:
    using QObject::QObject;

    bool selectEnabled() const { return m_selectEnabled; }
    QString missingFolderNote() const;

    Q_INVOKABLE void OnNavigatedTo();
    Q_INVOKABLE void OnNavigatedFrom();
    Q_INVOKABLE void bSelectBackupFolder_Click();

signals:
    void selectEnabledChanged();

private:
    void setSelectEnabled(bool enabled);

    bool wasFullScreen = false;
    bool m_selectEnabled = true;
};

} // namespace Karvello::Ui
