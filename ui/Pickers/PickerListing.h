#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Karvello::Ui {

// One row of a picker: a folder or a file of the folder shown.
struct PickerEntry {
    QString name;
    QString path;
    bool folder = false;
};

// The folders of the host folder at path, then, withFiles, its files whose names end with one of
// extensions (".zip", ignoring case; none given: every file), each group in the order of their names ignoring case.
// A link counts as what it points to, since the user moves through the desktop's folders as a file
// browser does; hidden entries (a leading "."), links that lead nowhere, pipes, sockets and names that
// do not read back as they are stored are left out. Throws platform::Error when the folder cannot be
// read. Blocking; for a worker.
std::vector<PickerEntry> listPickerFolder(const QString& path, bool withFiles, const QStringList& extensions);

// Makes the folder name in the host folder at parent and answers its path. Throws platform::Error: an
// item of that name is there (AlreadyExists), the name is refused, the file system refuses. Blocking.
QString makePickerFolder(const QString& parent, const QString& name);

// Whether name ends with one of extensions, ignoring case.
bool hasExtension(const QString& name, const QStringList& extensions);

} // namespace Karvello::Ui
