// The conversion page on the sample phone: a set is picked and described, applications are chosen and
// converted, and the backups that come of it restore; the toast tells what was converted; a cancelled
// run converts nothing; leaving and coming back keeps the set, a new visit from the menu empties it.
#include "ConvertPageFixture.h"

#include "engine/AppBackupInfo.h"
#include "engine/Packages.h"
#include "support/Wait.h"

using namespace testing_support;
using namespace testing_support::ui;

namespace {

// The notes family name ties three places together: the folder of its backups, its folder inside
// data.zip and its package folder on the phone.
const QString notesFamily = QStringLiteral("OrvaneLabs.Notes_19dac5m78p6ew");
const QString kladovkaFamily = QStringLiteral("ZelenyLes.Kladovka_k44p76z85jq16");

// The only folder inside folder.
std::filesystem::path onlyFolderIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    // Files are collected as well as folders, so a stray file beside the backup fails the count
    // too.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found.push_back(entry.path());
    EXPECT_EQ(found.size(), 1u) << folder;
    // EXPECT does not end the function, so the empty case needs an answer of its own: front() of
    // an empty vector is undefined, and the parent folder makes the caller's next checks fail
    // instead.
    return found.empty() ? folder : found.front();
}

// Python's zipfile compares the files under prefix in the archive with the files of the folder,
// names and bytes; the differences, none when they agree.
QString differences(const std::filesystem::path& archive, const QString& prefix, const std::filesystem::path& folder)
{
    QString output;
    // The script builds two maps from relative name to bytes, one from the archive with the prefix
    // cut off and one from the disk. A name found in just one of them yields None against bytes,
    // so lost and surplus files are both printed. The prefix must end in "/": "A/LocalState/a.txt"
    // then becomes "LocalState/a.txt", the form relpath gives. Folder entries are skipped, so a
    // lost empty folder goes unnoticed.
    const int code =
        runProgram(QStringLiteral("python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import os, sys, zipfile\n"
                                   "z, prefix, root = zipfile.ZipFile(sys.argv[1]), sys.argv[2], sys.argv[3]\n"
                                   "want = {n[len(prefix):]: z.read(n) for n in z.namelist()\n"
                                   "        if n.startswith(prefix) and not n.endswith('/')}\n"
                                   "got = {}\n"
                                   "for d, _, files in os.walk(root):\n"
                                   "    for f in files:\n"
                                   "        p = os.path.join(d, f)\n"
                                   "        got[os.path.relpath(p, root)] = open(p, 'rb').read()\n"
                                   "if not want: print('nothing under', prefix)\n"
                                   "for n in sorted(set(want) | set(got)):\n"
                                   "    if want.get(n) != got.get(n): print('differs:', n)\n"),
                    QString::fromStdString(archive.string()), prefix, QString::fromStdString(folder.string())},
                   &output);
    // A script that broke must not read as agreement, which is the empty string, so its output
    // comes back with a prefix that no caller expects.
    return code == 0 ? output : QStringLiteral("python3 failed: ") + output;
}

} // namespace

TEST_F(ConvertPageTest, ChosenAppsBecomeBackupsThatRestore)
{
    openPage();
    EXPECT_TRUE(text("tbConvertInfo").startsWith("Choose the folder of a Zelvrant backup set"));
    EXPECT_FALSE(findItem(window, QStringLiteral("bConvert")));

    pickSet(sampleSet());
    EXPECT_EQ(rows(),
              QStringList({"Orvane Notes", "Brindle Chess", "Кладовка", "Tarnwick Weather", "Yarrowmere Flashcards"}));
    // The lines are parted by a line feed followed by a carriage return, in that order; splitting
    // at "\r\n" would not give the six parts. The size is asserted because the indexes below
    // depend on it.
    const QStringList info = text("tbConvertInfo").split("\n\r");
    ASSERT_EQ(info.size(), 6) << info.join('|').toStdString();
    EXPECT_EQ(info[0], "Name : Full backup 2019-03-14");
    EXPECT_EQ(info[1], "Subtitle : 5 apps");
    EXPECT_EQ(info[2], "Device name : Marta's phone");
    EXPECT_EQ(info[3], "Device model : Kestrel 650");
    // Of the date just the label is compared, and of the size the label and the unit, so their
    // values may vary.
    EXPECT_TRUE(info[4].startsWith("Created : ")) << info[4].toStdString();
    EXPECT_TRUE(info[5].startsWith("Size : ") && info[5].endsWith("KB")) << info[5].toStdString();
    // Nothing chosen yet: there is nothing to convert.
    EXPECT_FALSE(findItem(window, QStringLiteral("bConvert")));

    clickRow("Orvane Notes");
    clickRow("Кладовка");
    EXPECT_EQ(text("tbBackups"), "2 of 5 apps selected");
    clickCommand("bConvert");
    EXPECT_EQ(waitForToast(), "The operation has finished.\n2 of 2 apps converted");
    // The toast does not stand for the end of the run: the backup folder is read only after the
    // page is idle.
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    // The set is still listed with its choice.
    EXPECT_EQ(text("tbBackups"), "2 of 5 apps selected");

    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(backups()))
        if (entry.is_directory())
            folders.push_back(entry.path().filename().string());
    // The order of a directory_iterator is unspecified, so the names are sorted, and the expected
    // list has to be in ascending order as well.
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, std::vector<std::string>({notesFamily.toStdString(), kladovkaFamily.toStdString()}));
    const std::filesystem::path dataZip = sampleSet() / "data.zip";
    const std::filesystem::path notesBackup = onlyFolderIn(backups() / notesFamily.toStdString());
    // The name is compared up to the first digit of the day, so any day from the 10th to the 19th
    // passes.
    EXPECT_TRUE(notesBackup.filename().string().starts_with("Orvane Notes - 2019-03-1"));
    const std::filesystem::path kladovkaBackup = onlyFolderIn(backups() / kladovkaFamily.toStdString());
    EXPECT_TRUE(std::filesystem::is_regular_file(kladovkaBackup / "AppInfo.txt"));

    // The notes data, changed since, comes back as the set held it.
    const std::filesystem::path notesData =
        phone.dir().path() / "C/Data/Users/DefApps/AppData/Local/Packages" / notesFamily.toStdString();
    // The data is changed in two ways, one file removed and one added, because the restore has to
    // replace the folder and not merge into it. If it left new.txt in place, the comparison at the
    // end would print "differs: LocalState/new.txt".
    std::filesystem::remove(notesData / "LocalState/notes.db");
    phone.write(std::filesystem::path("C/Data/Users/DefApps/AppData/Local/Packages") / notesFamily.toStdString() /
                    "LocalState/new.txt",
                "written after the backup");
    const std::optional<platform::Package> package = Karvello::KarvelloHelper::GetPackageByFamilyName(notesFamily);
    ASSERT_TRUE(package);
    // The backup is read back from its folder on disk, not taken from the page, so what the
    // conversion wrote there must be enough to restore from.
    const Karvello::AppBackupInfoPtr backup = Karvello::AppBackupInfo::JsonDeserialize(
        platform::StorageFolder::fromPath(QString::fromStdString(notesBackup.string())), package);
    ASSERT_TRUE(backup);
    // A default stop_token has no stop state, so this restore cannot be cancelled.
    const auto restored = testing_support::wait(backup->RestoreData(std::stop_token()));
    EXPECT_TRUE(restored.Success) << restored.Msg.toStdString();
    EXPECT_EQ(differences(dataZip, notesFamily + "/", notesData), "");
}

TEST_F(ConvertPageTest, ToastTellsHowManyOfTheChosenAppsWereConverted)
{
    // The same metadata serves each case; what varies is the archive. The entries lie under the
    // FamilyName, such as "Alpha.App_aaaaaaaaaaaaa/", and not under the longer PackageId.
    const QByteArray metadata = R"({"Name": "Three", "Subtitle": "", "DeviceModel": "", "DeviceName": "",
        "CreationDate": "2020-06-01T08:00:00Z", "Apps": [
        {"PackageId": "Alpha.App_1.0.0.0_arm__aaaaaaaaaaaaa", "DisplayName": "Alpha", "FamilyName": "Alpha.App_aaaaaaaaaaaaa"},
        {"PackageId": "Beta.App_1.0.0.0_arm__bbbbbbbbbbbbb", "DisplayName": "Beta", "FamilyName": "Beta.App_bbbbbbbbbbbbb"},
        {"PackageId": "Gamma.App_1.0.0.0_arm__ccccccccccccc", "DisplayName": "Gamma", "FamilyName": "Gamma.App_ccccccccccccc"}]})";
    const std::pair<QString, QByteArray> alpha{"Alpha.App_aaaaaaaaaaaaa/LocalState/a.txt", "alpha"};
    const std::pair<QString, QByteArray> beta{"Beta.App_bbbbbbbbbbbbb/LocalState/b.txt", "beta"};
    const std::pair<QString, QByteArray> gamma{"Gamma.App_ccccccccccccc/LocalState/c.txt", "gamma"};
    struct Case {
        const char* name;
        QList<std::pair<QString, QByteArray>> inArchive;
        QStringList chosen;
        // When one application was converted its name has a line of its own before the count; with
        // two there is the count alone, and with none a single sentence. With Alpha alone in the
        // archive and all three chosen, the text is "Alpha" and then "1 of 3 apps converted",
        // while one of one gives "app".
        QString toast;
    };
    // An application whose folder the archive lacks fails; the plural form follows the number chosen.
    const Case cases[] = {
        {"two of three chosen",
         {alpha, beta, gamma},
         {"Alpha", "Gamma"},
         "The operation has finished.\n2 of 2 apps converted"},
        {"all chosen, one failing",
         {alpha, beta},
         {"Alpha", "Beta", "Gamma"},
         "The operation has finished.\n2 of 3 apps converted"},
        {"all chosen, two failing",
         {alpha},
         {"Alpha", "Beta", "Gamma"},
         "The operation has finished.\nAlpha\n1 of 3 apps converted"},
        {"one chosen", {alpha, beta}, {"Beta"}, "The operation has finished.\nBeta\n1 of 1 app converted"},
        {"none converted", {alpha}, {"Gamma"}, "No app could be converted."},
    };
    // The page is opened once and each case picks its set on top of the last, so a choice must not
    // carry over. After the case that chooses all three, choosing Beta has to give "1 of 1"; old
    // choices would raise the second number.
    openPage();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A numbered folder for each case keeps one case's archive out of the next one's set.
        const std::filesystem::path folder = sets.path() / std::to_string(index++);
        writeSet(folder, metadata, c.inArchive);
        pickSet(folder);
        // All three are listed even where the archive lacks their data, as the missing folder
        // shows up first in the conversion. The clicks below need these rows, hence ASSERT.
        ASSERT_EQ(rows(), QStringList({"Alpha", "Beta", "Gamma"}));
        for (const QString& name : c.chosen)
            clickRow(name);
        clickCommand("bConvert");
        EXPECT_EQ(waitForToast(), c.toast);
        ASSERT_TRUE(waitFor([&] { return idle(); }));
    }
}

TEST_F(ConvertPageTest, CancellingStopsTheRunAndLeavesOnlyWholeBackups)
{
    // Enough applications that the run is still going when the cancel button is pressed.
    const int total = 500;
    QByteArray apps = "[";
    QList<std::pair<QString, QByteArray>> entries;
    for (int i = 0; i < total; ++i) {
        const QString family = QStringLiteral("App%1.Test_aaaaaaaaaaaaa").arg(i, 3, 10, QLatin1Char('0'));
        // The two-argument arg fills %1 and %2 in one step, and the next one fills %3. For i = 7
        // the element is a comma and then "App007.Test_aaaaaaaaaaaaa" as both PackageId and
        // FamilyName, with "App 7" as the display name. The first element has no comma, which
        // keeps the array valid JSON.
        apps += QStringLiteral(R"(%1{"PackageId": "%2", "DisplayName": "App %3", "FamilyName": "%2"})")
                    .arg(i ? "," : "", family)
                    .arg(i)
                    .toUtf8();
        entries.push_back({family + "/LocalState/data.txt", QByteArray("data of ") + family.toUtf8()});
    }
    apps += "]";
    const std::filesystem::path folder = sets.path() / "many";
    writeSet(folder, R"({"Name": "Many", "CreationDate": "2020-06-01T08:00:00Z", "Apps": )" + apps + "}", entries);
    openPage();
    pickSet(folder);
    clickCommand("bSelectAllItems");
    clickCommand("bConvert");
    // The button appears once the run has begun, so it is waited for, and checked before the
    // click.
    QQuickItem* cancel = waitForItem(window, QStringLiteral("bCancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(text("busyText"), "Converting…");
    click(cancel);

    const QString toast = waitForToast();
    // Counting before the page is idle could meet a backup that is still being written or cleared
    // away.
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    const QStringList lines = toast.split("\n");
    ASSERT_EQ(lines.size(), 2) << toast.toStdString();
    EXPECT_EQ(lines[0], "The operation was canceled.");
    // Each application converted is a whole backup, and only those are there.
    int whole = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backups())) {
        if (!entry.is_directory())
            continue;
        // This also catches a family folder left behind empty by an application that was cut off:
        // the count fails, and AppInfo.txt is then looked for in the family folder itself.
        const std::filesystem::path backup = onlyFolderIn(entry.path());
        EXPECT_TRUE(std::filesystem::is_regular_file(backup / "AppInfo.txt")) << backup;
        EXPECT_TRUE(std::filesystem::is_regular_file(backup / "AppData.zip")) << backup;
        ++whole;
    }
    // A run that got through all 500 before the click fails here, since it would prove nothing
    // about cancelling.
    EXPECT_LT(whole, total);
    // The cancel may come before the first backup is whole, so zero is a valid result with its own
    // sentence; otherwise the number in the toast must equal the folders counted on disk.
    EXPECT_EQ(lines[1], whole == 0 ? QStringLiteral("No apps were converted.")
                                   : QStringLiteral("%1 of %2 apps converted").arg(whole).arg(total));
}

TEST_F(ConvertPageTest, BackKeepsTheSetAndANewVisitEmptiesThePage)
{
    openPage();
    pickSet(sampleSet());
    clickRow("Brindle Chess");

    click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("MainPageButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    // Alt+Left goes back in the history, where the page keeps its set and choice; the same page
    // reached through the menu further down starts empty.
    pressKey(window, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(showsPage(QStringLiteral("ConvertFromZelvrantPage")));
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(text("tbBackups"), "1 of 5 apps selected");

    // From the menu after a visit elsewhere: a new visit.
    click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("MainPageButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    openPage();
    EXPECT_FALSE(viewModel()->hasDataBackupInfoList());
    EXPECT_TRUE(text("tbConvertInfo").startsWith("Choose the folder of a Zelvrant backup set"));
    EXPECT_TRUE(findItem(window, QStringLiteral("bSelectFolder")));
    // The refresh command goes with a listed set, so its absence together with the page's own
    // folder button shows the empty state.
    EXPECT_FALSE(findItem(window, QStringLiteral("bRefresh")));
}
