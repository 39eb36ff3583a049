/*
 * Works out where each selected entry lands and whether the destination can take it. The
 * constructor selects the entries and derives their targets, then a planner checks them in three
 * passes: each path by itself, the targets against one another, and the resulting tree against the
 * folder on disk. The passes share a list of nodes, parents before children, found by case-folded
 * path. A refusal in any pass throws, so a constructed plan has passed them all. Reading the
 * entries' content is a separate, later call.
 */
#include "ExtractionPlan.h"

#include "ZipEntries.h"
#include "ZipPaths.h"

#include "platform/FolderNames.h"
#include "platform/NameRule.h"
#include "platform/archive/ZipCheck.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>

#include <map>
#include <memory>

namespace OrvHelper::ZipHelper {

namespace {

using Holder = platform::FolderNames::Holder;

// A file or folder the plan makes, known by its path ignoring case.
struct Node {
    QString name;     // as the entries spell it
    bool folder;      // else a file
    qsizetype parent; // -1: the destination itself
    // The step that first made this node, named in errors. It points into the caller's steps,
    // which must stay in place while the node is used.
    const PlanStep* step;
    std::optional<platform::StorageFolder> onDisk; // a folder that will hold something there already
};

// Serves a single plan: step for each target, place for each finished step, then checkDestination
// once, when the tree is complete.
class Planner {
public:
    // The state is taken from m_destination, as the parameter has been moved from by then. This
    // relies on m_destination being declared before m_state.
    Planner(platform::ZipArchive& archive, std::optional<platform::StorageFolder> destination, Destination state)
        : m_archive(archive),
          m_destination(std::move(destination)),
          m_state(m_destination ? state : Destination::Empty)
    {}

    // The target path of one entry, checked name by name and as a whole.
    PlanStep step(platform::ZipArchiveEntry* entry, const QString& target) const
    {
        // "a/b/" splits into "a", "b" and an empty part. That last part only marks a directory, so
        // it is dropped before the names are judged; an empty part further in stays and is judged.
        QStringList parts = target.split(ZipDirectorySeparatorChar);
        const bool directory = IsZipDirectory(target);
        if (directory)
            parts.removeLast();
        std::filesystem::path host = m_destination ? m_destination->hostPath() : std::filesystem::path();
        for (const QString& part : std::as_const(parts)) {
            if (const std::optional<QString> problem = platform::nameProblem(part))
                refuse(platform::ErrorKind::InvalidName, *problem, *entry, parts);
            host /= QFile::encodeName(part).toStdString();
        }
        if (const std::optional<QString> problem = platform::pathProblem(host))
            refuse(platform::ErrorKind::InvalidName, *problem, *entry, parts);
        PlanStep made{entry, parts, QString()};
        // "a/b.txt" leaves the folder "a" and the file name "b.txt". A directory entry keeps all
        // its parts as folders, and its empty file name is what later code tests.
        if (!directory)
            made.fileName = made.folders.takeLast();
        return made;
    }

    // Puts the step's folders and file into the tree of what the plan makes.
    void place(const PlanStep& step)
    {
        // Walks down from the destination, the key growing by one name a level: "Docs/a.txt" looks
        // up "/docs", then "/docs/a.txt".
        qsizetype parent = -1;
        QString key;
        const qsizetype count = step.folders.size() + (step.fileName.isEmpty() ? 0 : 1);
        for (qsizetype i = 0; i < count; ++i) {
            const bool folder = i < step.folders.size();
            const QString& name = folder ? step.folders[i] : step.fileName;
            key += ZipDirectorySeparatorChar + name.toCaseFolded();
            const auto known = m_byKey.constFind(key);
            if (known == m_byKey.cend()) {
                // The size before the push is the new node's index, so the key goes in first.
                // Parents thus get lower indexes than their children, which checkDestination
                // needs.
                m_byKey.insert(key, m_nodes.size());
                m_nodes.push_back({name, folder, parent, &step, std::nullopt});
                parent = m_nodes.size() - 1;
                continue;
            }
            const Node& other = m_nodes[*known];
            // Only a folder met again as a folder in the same spelling is shared. "a/x" and "a/y"
            // share "a", and a repeated directory entry passes; "a/x" with "A/y" is refused, as is
            // a file path met twice.
            if (!folder || !other.folder || other.name != name) {
                const QString why =
                    other.name == name ? QStringLiteral("The entries \"%1\" and \"%2\" land on one path")
                                       : QStringLiteral("The entries \"%1\" and \"%2\" land on one path ignoring case");
                refuse(platform::ErrorKind::AlreadyExists,
                       why.arg(other.step->entry->fullName(), step.entry->fullName()), *step.entry, path(step, i + 1));
            }
            parent = *known;
        }
    }

    // Holds every node against what the destination will hold at its place.
    void checkDestination()
    {
        if (m_state == Destination::Empty)
            return;
        // Parents come first in the list, so a parent's onDisk is settled before its children read
        // it.
        for (Node& node : m_nodes) {
            const std::optional<platform::StorageFolder>& within =
                node.parent < 0 ? m_destination : m_nodes[node.parent].onDisk;
            // The parent is absent now or will be emptied, so nothing can stand in the way below
            // it.
            if (!within)
                continue;
            platform::FolderNames& names = namesOf(node.parent, *within);
            Holder holder = names.holder(node.name);
            if (m_state == Destination::AfterReset && node.parent < 0 && holder.kind == Holder::Kind::File)
                holder = {}; // the reset deletes the files at the top
            // After a reset a top-level folder stays but is empty: onDisk is left unset, so what
            // it holds now is not held against its children. The holder itself still reaches
            // judge, which refuses a file meant for that place.
            if (holder.kind == Holder::Kind::Folder && !(m_state == Destination::AfterReset && node.parent < 0))
                node.onDisk = names.subfolder(holder);
            judge(node, holder);
        }
    }

    // The components matter only for a Source, where they form the path on disk; otherwise the
    // message names the entry and the error carries the archive's path.
    [[noreturn]] void refuse(platform::ErrorKind kind, const QString& why, const platform::ZipArchiveEntry& entry,
                             const QStringList& components) const
    {
        if (m_state == Destination::Source)
            throw platform::Error(kind, QStringLiteral("An archive cannot give this back as it is: ") + why,
                                  shown(components));
        throw platform::Error(kind,
                              QStringLiteral("The entry \"%1\" cannot be extracted: %2").arg(entry.fullName(), why),
                              m_archive.file().path());
    }

private:
    void judge(const Node& node, const Holder& holder) const
    {
        const QStringList components = nodePath(node);
        if (m_state == Destination::Source) {
            // Raw bytes are compared, not decoded text, so an item found under a merely similar
            // name is refused. The kind must match too.
            const bool same = holder.kind == (node.folder ? Holder::Kind::Folder : Holder::Kind::File) &&
                              holder.raw == QFile::encodeName(node.name).toStdString();
            if (!same)
                refuse(platform::ErrorKind::InvalidName,
                       QStringLiteral("its name on disk is not \"%1\" (bytes that are not UTF-8?)").arg(node.name),
                       *node.step->entry, components);
            return;
        }
        // What none of these tests catches is accepted: a folder where a folder stands, and a file
        // where a file, link or special file stands.
        if (node.folder && holder.kind == Holder::Kind::File)
            refuse(platform::ErrorKind::WrongType, QStringLiteral("a file stands where it needs a folder"),
                   *node.step->entry, components);
        if (node.folder && holder.kind == Holder::Kind::Other)
            refuse(platform::ErrorKind::WrongType,
                   QStringLiteral("a link or special file stands where it needs a folder"), *node.step->entry,
                   components);
        if (!node.folder && holder.kind == Holder::Kind::Folder)
            refuse(platform::ErrorKind::WrongType, QStringLiteral("a folder stands where it puts a file"),
                   *node.step->entry, components);
    }

    // Makes the names of a folder at first need and keeps them for the siblings that follow; index
    // -1 is the destination. The reference stays valid while the map grows.
    platform::FolderNames& namesOf(qsizetype node, const platform::StorageFolder& folder)
    {
        std::unique_ptr<platform::FolderNames>& slot = m_names[node];
        if (!slot)
            slot = std::make_unique<platform::FolderNames>(folder);
        return *slot;
    }

    QStringList nodePath(const Node& node) const
    {
        QStringList parts{node.name};
        // Climbs to the destination, whose index is -1, putting each parent in front.
        for (qsizetype at = node.parent; at >= 0; at = m_nodes[at].parent)
            parts.prepend(m_nodes[at].name);
        return parts;
    }

    static QStringList path(const PlanStep& step, qsizetype count)
    {
        QStringList parts = step.folders;
        if (!step.fileName.isEmpty())
            parts << step.fileName;
        // The count is the depth at which a clash was found: for "a/b/c.txt", 2 gives "a/b".
        return parts.mid(0, count);
    }

    QString shown(const QStringList& components) const
    {
        if (!m_destination)
            return components.join(ZipDirectorySeparatorChar);
        const QChar separator = m_destination->isPhoneItem() ? u'\\' : u'/';
        QString result = m_destination->path();
        // A separator is added only where none stands yet, so "/" and "a" give "/a", not "//a".
        for (const QString& part : components)
            result += (result.endsWith(separator) ? QString() : QString(separator)) + part;
        return result;
    }

    platform::ZipArchive& m_archive;
    std::optional<platform::StorageFolder> m_destination;
    Destination m_state;
    std::vector<Node> m_nodes;
    // Case-folded path to index in m_nodes. Indexes stay right when the vector grows, where
    // pointers to its elements would not.
    QHash<QString, qsizetype> m_byKey;
    std::map<qsizetype, std::unique_ptr<platform::FolderNames>> m_names;
};

} // namespace

// With the parent "x/", "x/docs/a.txt" becomes "docs/a.txt", and with childItemsOnly "a.txt".
QString TargetName(const QString& fullName, const QString& dir, bool childItemsOnly)
{
    QString target = fullName;
    const QString parent = GetZipDirectoryParentPath(dir);
    if (!parent.isEmpty()) {
        const qsizetype at = target.indexOf(parent, 0, Qt::CaseInsensitive);
        if (at >= 0)
            target.remove(at, parent.size());
    }
    // Without a separator indexOf gives -1, so zero characters go and the name stays whole.
    // "docs/" becomes empty, which the constructor takes as no target.
    if (childItemsOnly)
        target.remove(0, target.indexOf(ZipDirectorySeparatorChar) + 1);
    return target;
}

ExtractionPlan::ExtractionPlan(platform::ZipArchive& archive, const QString& itemPath, bool childItemsOnly,
                               std::optional<platform::StorageFolder> destination, Destination state)
{
    std::vector<std::pair<platform::ZipArchiveEntry*, QString>> targets;
    if (itemPath.isEmpty()) {
        m_whole = true;
        for (platform::ZipArchiveEntry* entry : archive.entries())
            targets.emplace_back(entry, entry->fullName());
    } else if (IsZipDirectory(itemPath)) {
        const QString dir = ZipEntryPath_TryRemoveOneEnd(itemPath);
        for (platform::ZipArchiveEntry* entry : GetChildEntries(archive, dir))
            targets.emplace_back(entry, TargetName(entry->fullName(), dir, childItemsOnly));
    } else if (platform::ZipArchiveEntry* entry = archive.getEntry(itemPath)) {
        // The target is the entry's name(), not its full name. A path that matches no entry adds
        // nothing, and takesNothing() is then true.
        targets.emplace_back(entry, entry->name());
    }

    Planner planner(archive, std::move(destination), state);
    m_selected.reserve(targets.size());
    m_steps.reserve(targets.size());
    for (const auto& [entry, target] : targets) {
        // Recorded before the empty target is skipped, so that checkEntries reads this entry too.
        m_selected.push_back(entry);
        if (target.isEmpty())
            continue;
        m_steps.push_back(planner.step(entry, target));
        if (!m_steps.back().fileName.isEmpty())
            m_totalLength += entry->length();
    }
    // Begins once all steps are stored, because the nodes keep pointers to them. A bad name in any
    // entry is therefore reported before a clash between two.
    for (const PlanStep& step : m_steps)
        planner.place(step);
    planner.checkDestination();
}

void CheckGivesBack(platform::ZipArchive& archive, const QString& prefix, const platform::StorageFolder& sourceFolder)
{
    // The constructor does the whole check by throwing or not; the plan itself is dropped at once.
    ExtractionPlan(archive, prefix, true, sourceFolder, Destination::Source);
}

void ExtractionPlan::checkEntries(platform::ZipArchive& archive, std::stop_token cancellationToken) const
{
    // A folder's entry too, for its local header must agree with the directory. The entries are read
    // on every core.
    if (!platform::checkEntries(m_selected, cancellationToken))
        throw platform::OperationCanceledError();
    // A whole-archive plan has just read every entry, so none is left to open.
    if (m_whole)
        return;
    const QSet<const platform::ZipArchiveEntry*> selected(m_selected.begin(), m_selected.end());
    for (platform::ZipArchiveEntry* entry : archive.entries()) {
        if (!selected.contains(entry))
            entry->open()->close();
    }
}

} // namespace OrvHelper::ZipHelper
