#pragma once

#include "PickerEntries.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace Karvello::Ui {

// What a picker page decides: the folder shown and its rows, the file types, the name a save returns,
// and what the page's commands do. The page lays out and binds; it shows every text here as plain text,
// since names come from the file system. finished() is emitted once, when the user chose or cancelled.
// Interface thread only.
class PickerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pickers are asked for through platform::Pickers.")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString acceptLabel READ acceptLabel CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    // The folders from the root down to the one shown: {"name", "path"} each.
    Q_PROPERTY(QVariantList breadcrumbs READ breadcrumbs NOTIFY folderChanged)
    Q_PROPERTY(Karvello::Ui::PickerEntries* entries READ entries CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The folder shown was listed: a folder can be made in it, and it can be chosen.
    Q_PROPERTY(bool readable READ readable NOTIFY loadingChanged)
    // A failure to show, or empty: the folder cannot be read, a folder could not be made.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // What the list says when it has no rows.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY loadingChanged)
    // "Zip archive (.zip)", one per type the caller gave.
    Q_PROPERTY(QStringList fileTypes READ fileTypes CONSTANT)
    Q_PROPERTY(int fileType READ fileType WRITE setFileType NOTIFY fileTypeChanged)
    // The name in the save page's box; it stays as it is while the user moves between folders.
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    // Why the name cannot be saved under, or empty.
    Q_PROPERTY(QString nameProblem READ nameProblem NOTIFY acceptableChanged)
    // The file an open page would answer, or empty.
    Q_PROPERTY(QString selectedFile READ selectedFile NOTIFY selectedFileChanged)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY acceptableChanged)
public:
    enum Kind { Folder, SaveFile, OpenFile };
    Q_ENUM(Kind)
    using FileTypes = QList<std::pair<QString, QStringList>>;

    // The page opens at startFolder. A folder page takes no file types; the others list the files of
    // the chosen type, the first at the start. proposedName fills the save page's box.
    PickerPageModel(Kind kind, QString title, FileTypes fileTypes, QString proposedName, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString title() const { return m_title; }
    QString acceptLabel() const;
    QString folder() const { return m_folder; }
    QVariantList breadcrumbs() const;
    PickerEntries* entries() { return &m_entries; }
    bool loading() const { return m_loading; }
    bool readable() const { return m_readable && !m_loading; }
    QString message() const { return m_message; }
    QString emptyText() const;
    QStringList fileTypes() const;
    int fileType() const { return m_fileType; }
    void setFileType(int index);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name);
    QString nameProblem() const;
    QString selectedFile() const { return m_selectedFile; }
    bool canAccept() const;

    // The path chosen, or none when the user cancelled (or the page has not finished).
    std::optional<QString> answer() const { return m_answer; }
    bool isFinished() const { return m_finished; }

    // Shows the folder at path; a folder that cannot be read is shown empty, with the reason.
    Q_INVOKABLE void openFolder(const QString& path);
    // The row was tapped or Enter pressed on it: a folder opens; a file gives the save page its name,
    // and the open page selects it (again: chooses it).
    Q_INVOKABLE void activate(int row);
    // The folder above the one shown.
    Q_INVOKABLE void goUp();
    // Asks for a name, makes the folder in the one shown and opens it.
    Q_INVOKABLE void newFolder();
    // "Choose this folder", Save or Open, while canAccept.
    Q_INVOKABLE void accept();
    // Cancel, Escape, Back.
    Q_INVOKABLE void cancel();

    // The name a save answers: the box's text without the spaces around it, and the chosen type's first
    // extension added when it ends with none of the type's.
    QString nameToSave() const;

signals:
    void folderChanged();
    void loadingChanged();
    void messageChanged();
    void fileTypeChanged();
    void fileNameChanged();
    void selectedFileChanged();
    void acceptableChanged();
    void finished();

private:
    QStringList extensions() const;
    QCoro::Task<> list(QString path);
    QCoro::Task<> makeFolder();
    void setLoading(bool loading);
    void setMessage(QString message);
    void setSelectedFile(QString path);
    void finish(std::optional<QString> answer);

    Kind m_kind;
    QString m_title;
    FileTypes m_types;
    int m_fileType = 0;
    QString m_fileName;
    QString m_folder;
    PickerEntries m_entries;
    bool m_loading = false;
    // The folder shown could be listed.
    bool m_readable = false;
    QString m_message;
    QString m_selectedFile;
    // Counts the listings started, so that only the last one's rows are shown.
    int m_listing = 0;
    bool m_finished = false;
    std::optional<QString> m_answer;
};

} // namespace Karvello::Ui
