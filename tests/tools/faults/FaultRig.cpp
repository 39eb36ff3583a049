/*
 * Runs the driver as a child process on a private copy of the sample phone, and can have it
 * killed, paused, short of room or held to a file size at a chosen point. The phone, the backups
 * and the temporary folder lie below one work folder, and drive() hands their paths and the faults
 * to the child. A test usually records an undisturbed run with callLog(), picks call numbers from
 * that log, and passes them back in Faults. The recorded run does its work for real, so the data
 * or the backups may have to be set back before the next. The state and tree functions then
 * compare what was there before and after.
 */
#include "FaultRig.h"

#include "engine/BackupFolderLock.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace faults {

namespace fs = std::filesystem;

namespace {

// The sample phone, made once for the whole run and copied for each test.
const fs::path& pristinePhone()
{
    // Set before the tool runs, so a failure is reported once and the tool is not started again
    // for later rigs.
    static std::unique_ptr<testing_support::TempDir> made;
    static fs::path phone;
    if (!made) {
        made = std::make_unique<testing_support::TempDir>();
        phone = made->path() / "phone";
        QString output;
        const int code = testing_support::runProgram(QStringLiteral(KARVELLO_SOURCE_DIR "/tools/make-sample-phone"),
                                                     {QString::fromStdString(phone.string())}, &output);
        if (code != 0)
            ADD_FAILURE() << "the sample phone was not made: " << output.toStdString();
    }
    return phone;
}

bool isTemporary(const std::string& name)
{
    // Searching backwards from position 0 can match at the start alone, so a name with the prefix
    // further in is no temporary.
    return name.rfind(".karvello-", 0) == 0;
}

// ".karvello-<pid>-<hex>~name" and ".karvello-<pid>-<hex>-old~name" as "<temp>~name", "<aside>~name".
std::string plainTemporary(const std::string& name)
{
    // The process id and the hex part differ from run to run and would make equal states compare
    // unequal. For example, ".karvello-41-9f-old~daily.zip" becomes "<aside>~daily.zip", and
    // without "-old" it becomes "<temp>~daily.zip". A name without a tilde is kept whole behind
    // "<temp>~".
    const auto tilde = name.find('~');
    const bool aside = name.substr(0, tilde).ends_with("-old");
    return (aside ? "<aside>~" : "<temp>~") + name.substr(tilde + 1);
}

// One component of a phone path, found as the phone finds it: exactly, else ignoring case.
fs::path component(const fs::path& folder, const std::string& name)
{
    if (fs::exists(folder / name))
        return folder / name;
    const QString wanted = QString::fromStdString(name);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (QString::fromStdString(entry.path().filename().string()).compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.path();
    }
    // Nothing matched: the name is returned as asked for, so the path may not exist.
    return folder / name;
}

} // namespace

json DriveRun::parsed() const
{
    // The false turns exceptions off: output that is not JSON gives a discarded value, for which
    // is_array() is false.
    return json::parse(output, nullptr, false);
}

// Calls are numbered from 1, as Faults counts them: in the log "wwtu" the first 'u' is call 4. The
// 0 for a kind that does not occur means no fault to drive(), so callers check for it.
long firstCall(const std::string& log, char kind)
{
    const std::size_t at = log.find(kind);
    return at == std::string::npos ? 0 : long(at) + 1;
}

// Picks the calls to die at; n means just before call n, in ascending order and without repeats.
// The fixed points stay even when they exceed the budget, and the others fill what room is left.
// For "wwsr" the fixed points are 1, 2, 4 and 5; call 3 is added with a budget of 5 but not with
// 4.
std::vector<long> killPoints(const std::string& log, std::size_t budget)
{
    const long count = long(log.size());
    // Answers a null character outside the log, so that asking for the call before the first one
    // is allowed.
    const auto kind = [&](long n) { return n >= 1 && n <= count ? log[std::size_t(n - 1)] : '\0'; };
    // Before and just after each rename, the first call, the first and last writes, and just after
    // the last call: the run has changed all it changes and dies before it ends.
    std::set<long> points{1, count + 1};
    std::vector<long> others;
    long firstWrite = 0;
    long lastWrite = 0;
    for (long n = 1; n <= count; ++n) {
        if (kind(n) == 'w') {
            firstWrite = firstWrite ? firstWrite : n;
            lastWrite = n;
        }
        if (kind(n) == 'r') {
            points.insert(n);
            points.insert(n + 1);
        } else if (kind(n - 1) != 's') {
            // Dying just after a sync leaves the files as dying just before it.
            others.push_back(n);
        }
    }
    if (firstWrite) {
        points.insert(firstWrite);
        points.insert(lastWrite);
    }
    // Some of these were chosen as fixed points after they were put here, such as the first write.
    // Left in, they would use up room without adding a point.
    std::erase_if(others, [&](long n) { return points.contains(n); });
    const std::size_t room = budget > points.size() ? budget - points.size() : 0;
    if (others.size() <= room) {
        points.insert(others.begin(), others.end());
    } else if (room > 0) {
        // Spreads the picks evenly over the run: with 10 others and room for 4, the indexes are 0,
        // 2, 5 and 7. They cannot repeat, as there are more others than room.
        for (std::size_t i = 0; i < room; ++i)
            points.insert(others[i * others.size() / room]);
    }
    return {points.begin(), points.end()};
}

FaultRig::FaultRig()
    : m_phone(m_work.path() / "phone"),
      m_backups(m_work.path() / "backups"),
      m_temp(m_work.path() / "tmp")
{
    // Links are copied as links. Followed, they would become copies of what they point at, and the
    // phone would differ from the sample.
    fs::copy(pristinePhone(), m_phone, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::create_directories(m_backups);
    fs::create_directories(m_temp);
}

QString FaultRig::setArg() const
{
    return QString::fromStdString((m_phone / "Zelvrant/Full backup 2019-03-14").string());
}

// Waits for the child without a time limit. A normal end sets the exit code, a SIGKILL sets
// killed, and any other signal sets crashed, so a test can tell the death it asked for from one it
// did not.
DriveRun FaultRig::drive(const QStringList& args, const Faults& faults) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KARVELLO_PHONE"), QString::fromStdString(m_phone.string()));
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(m_temp.string()));
    // The library is loaded only for the faults it carries out. The file size limit is not among
    // them: it is set on the child process itself further down.
    if (faults.killAt > 0 || faults.callLog || faults.pauseAt > 0 || faults.freeBytes) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KARVELLO_KILLATCALL));
        // The sanitizer runtime would refuse to start with a library loaded before it.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        // Added behind options already set, which stay in force: "detect_leaks=0" becomes
        // "detect_leaks=0:verify_asan_link_order=0".
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        if (faults.killAt > 0)
            env.insert(QStringLiteral("KARVELLO_KILL_AT"), QString::number(faults.killAt));
        if (faults.callLog)
            env.insert(QStringLiteral("KARVELLO_CALL_LOG"), QString::fromStdString(faults.callLog->string()));
        if (faults.pauseAt > 0)
            env.insert(QStringLiteral("KARVELLO_PAUSE_AT"), QString::number(faults.pauseAt));
        if (faults.freeBytes)
            env.insert(QStringLiteral("KARVELLO_FREE_BYTES"), QString::number(*faults.freeBytes));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    if (faults.fileSizeLimit) {
        const rlim_t limit = rlim_t(*faults.fileSizeLimit);
        // In the child before it runs the driver: a write past the limit then fails with EFBIG.
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            // An ignored signal and a limit both outlast the exec, so they reach the driver. Were
            // SIGXFSZ not ignored, it would end the process at the first write past the limit
            // instead of letting the write fail.
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
    }
    process.start(QStringLiteral(KARVELLO_DRIVE), args);
    DriveRun run;
    if (!process.waitForStarted(-1)) {
        run.errors = "the driver did not start";
        return run;
    }
    if (faults.pauseAt > 0) {
        // Until the process pauses, or ends without having paused.
        process.setReadChannel(QProcess::StandardError);
        // The marker may arrive in pieces or behind other messages, so the search runs over all
        // that has been read so far. The wait answers false once the process has ended, which ends
        // the loop when the call to pause at was never reached.
        while (run.errors.find("karvello-paused\n") == std::string::npos && process.waitForReadyRead(-1))
            run.errors += process.readAllStandardError().toStdString();
        run.paused = run.errors.find("karvello-paused\n") != std::string::npos;
        // Runs while the child stands still, so the change falls between two known calls and not
        // at a moment left to chance.
        if (run.paused && faults.whilePaused)
            faults.whilePaused();
        // The byte that lets the paused process go on. It has to be written out here, before the
        // channel is closed.
        process.write("g");
        process.waitForBytesWritten(-1);
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    run.output = process.readAllStandardOutput().toStdString();
    // Appended, because the part up to the pause was already taken from the stream above.
    run.errors += process.readAllStandardError().toStdString();
    // After an abnormal end on Unix, exitCode() holds the number of the signal, which is what the
    // next branch compares with SIGKILL.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    else if (process.exitCode() == SIGKILL)
        run.killed = true;
    else
        run.crashed = true;
    return run;
}

std::string FaultRig::callLog(const QStringList& args) const
{
    const fs::path log = m_work.path() / "calls.log";
    Faults faults;
    faults.callLog = log;
    const DriveRun run = drive(args, faults);
    // A log of a failed run would give call numbers that do not fit the run to be disturbed, so
    // the failure is reported here.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::string calls = readFile(log);
    fs::remove(log);
    return calls;
}

QString FaultRig::family(const char* displayName) const
{
    // Shared by all rigs, since their phones are copies of one sample and the names agree. The
    // data folders, whose host paths differ from rig to rig, are kept in the rig instead.
    static json apps;
    if (apps.is_null())
        apps = drive({QStringLiteral("apps")}).parsed();
    if (apps.is_array()) {
        for (const json& app : apps)
            if (app["DisplayName"] == displayName)
                return QString::fromStdString(app["FamilyName"].get<std::string>());
    }
    ADD_FAILURE() << "no application " << displayName;
    return {};
}

fs::path FaultRig::dataFolder(const QString& family) const
{
    if (const auto known = m_dataFolders.find(family); known != m_dataFolders.end())
        return known->second;
    const DriveRun run = drive({QStringLiteral("apps")});
    for (const json& app : run.parsed()) {
        if (app["FamilyName"] != family.toStdString())
            continue;
        // A phone path such as "C:\Data\Users" becomes Data/Users below the folder C of the phone:
        // the first character is the drive, and the three characters "C:\" are skipped. The rest
        // is looked up part by part, as the case on disk may differ.
        const QString path = QString::fromStdString(app["DataFolder"].get<std::string>());
        fs::path host = m_phone / path.left(1).toStdString();
        for (const QString& part : path.mid(3).split(u'\\', Qt::SkipEmptyParts))
            host = component(host, part.toStdString());
        m_dataFolders[family] = host;
        return host;
    }
    ADD_FAILURE() << "no data folder for " << family.toStdString();
    return {};
}

std::vector<std::string> FaultRig::listed(const QString& family) const
{
    const DriveRun run = drive({QStringLiteral("list"), backupsArg(), family});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> names;
    const json list = run.parsed();
    if (!list.is_array()) {
        ADD_FAILURE() << "the listing is no list: " << run.output;
        return names;
    }
    for (const json& backup : list)
        names.push_back(backup["BackupName"].get<std::string>());
    // A set drops repeats, so the sizes differ exactly when a name occurs twice.
    const std::set<std::string> once(names.begin(), names.end());
    EXPECT_EQ(once.size(), names.size()) << "a backup is listed twice: " << run.output;
    return names;
}

// Restores over the application's present data, which is lost to the caller. A refusal gives no
// tree and is left for the caller to judge, while a crash fails the test here.
std::optional<FileTree> FaultRig::restored(const QString& family, const std::string& name) const
{
    const DriveRun run = drive({QStringLiteral("restore"), backupsArg(), family, QString::fromStdString(name)});
    EXPECT_FALSE(run.crashed) << run.errors;
    if (run.exitCode != 0)
        return std::nullopt;
    return testing_support::fileTree(dataFolder(family));
}

// One line for each item: a folder ends in "/", a file carries a hash of its content, a temporary
// has its plain name alone. The hashes are good for comparing states within one run of the tests,
// as std::hash promises no more. A folder that does not exist gives an empty text.
std::string FaultRig::backupState(const std::string& top) const
{
    std::string state;
    const fs::path root = top.empty() ? m_backups : m_backups / top;
    if (!fs::exists(root))
        return state;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        // The lock of a killed process holds no backup; the next run takes it over.
        if (it->path().filename() == Karvello::BackupFolderLock::LockFileName.toStdString())
            continue;
        std::string path;
        // Taken relative to the whole backup folder even when top narrows the walk, so the lines
        // read the same either way.
        for (const fs::path& part : it->path().lexically_relative(m_backups)) {
            const std::string name = part.string();
            path += (path.empty() ? "" : "/") + (isTemporary(name) ? plainTemporary(name) : name);
        }
        // Recorded without its content, and a temporary folder is not entered, so states compare
        // equal whatever a temporary holds.
        if (path.find("~") != std::string::npos) {
            state += path + "\n";
            if (it->is_directory() && isTemporary(it->path().filename().string()))
                it.disable_recursion_pending();
        } else if (it->is_directory()) {
            state += path + "/\n";
        } else {
            state += path + "=" + std::to_string(std::hash<std::string>()(readFile(it->path()))) + "\n";
        }
    }
    return state;
}

std::string FaultRig::backupFolderOf(const QString& family) const
{
    for (const auto& entry : fs::directory_iterator(m_backups)) {
        QString name = QString::fromStdString(entry.path().filename().string());
        // A folder named "{Family}" counts as the family's too. The name is returned as it stands
        // on disk, braces and case included, so that it can be joined to a path.
        if (name.startsWith(u'{') && name.endsWith(u'}'))
            name = name.mid(1, name.size() - 2);
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return entry.path().filename().string();
    }
    return family.toStdString();
}

std::vector<std::string> FaultRig::temporaries() const
{
    // Unlike in backupState(), the names keep their process id and hex part, so they can be found
    // on disk.
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(m_backups)) {
        if (isTemporary(entry.path().filename().string()))
            found.push_back(entry.path().lexically_relative(m_backups).string());
    }
    return found;
}

void FaultRig::setData(const QString& family, const FileTree& tree) const
{
    const fs::path folder = dataFolder(family);
    // Empties the folder but leaves the folder itself in place. In the tree, a name ending in "/"
    // stands for a folder and needs no content; the folders above a file are made along with it.
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    for (const auto& [name, content] : tree) {
        if (name.ends_with('/')) {
            fs::create_directories(folder / name);
        } else {
            fs::create_directories((folder / name).parent_path());
            std::ofstream(folder / name, std::ios::binary) << content;
        }
    }
}

void FaultRig::saveBackups(const fs::path& to) const
{
    // Cleared first: the copy fails on a file that is already there, and leftovers of an older
    // state would mix with the saved one.
    fs::remove_all(to);
    fs::copy(m_backups, to, fs::copy_options::recursive);
}

void FaultRig::resetBackups(const fs::path& saved) const
{
    fs::remove_all(m_backups);
    fs::copy(saved, m_backups, fs::copy_options::recursive);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

FileTree wholeTree(const fs::path& root)
{
    FileTree items;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).generic_string();
        // Links are asked about first, because is_directory() follows them and would take a link
        // to a folder for the folder. The "@" entry holds the link's target, and the walk does not
        // go through it.
        if (entry.is_symlink())
            items[name + "@"] = fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            items[name + "/"] = "";
        else
            items[name] = readFile(entry.path());
    }
    return items;
}

::testing::AssertionResult sameTree(const std::optional<FileTree>& got, const FileTree& want)
{
    if (!got)
        return ::testing::AssertionFailure() << "the restore failed";
    // Gathers all differences in one message: "+" is a name too many, "-" one that is missing, "~"
    // one with other content, as " ~a.txt (3 bytes, not 5)". The sizes may be equal there, since
    // the contents are what is compared.
    std::string differences;
    for (const auto& [name, content] : *got) {
        const auto other = want.find(name);
        if (other == want.end())
            differences += " +" + name;
        else if (other->second != content)
            differences += " ~" + name + " (" + std::to_string(content.size()) + " bytes, not " +
                           std::to_string(other->second.size()) + ")";
    }
    for (const auto& [name, content] : want)
        if (!got->contains(name))
            differences += " -" + name;
    if (differences.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the trees differ:" << differences;
}

} // namespace faults
