// karvello-drive: runs one engine operation from the command line, for tests and the benchmark.
// Exits 0 when all that was asked for succeeded, else 1 with the reason on standard error.
#include "DriveCommands.h"

#include "engine/ErrorText.h"

#include <QCoreApplication>

#include <functional>
#include <iostream>
#include <map>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const std::map<QString, std::function<void(const QStringList&)>> commands{
        {QStringLiteral("apps"), drive::apps},       {QStringLiteral("backup"), drive::backup},
        {QStringLiteral("collect"), drive::collect}, {QStringLiteral("list"), drive::list},
        {QStringLiteral("restore"), drive::restore}, {QStringLiteral("delete"), drive::remove},
        {QStringLiteral("convert"), drive::convert}};
    const auto command = args.isEmpty() ? commands.end() : commands.find(args.front());
    if (command == commands.end()) {
        std::cerr << "usage: karvello-drive apps|backup|collect|list|restore|delete|convert ...\n";
        return 1;
    }
    try {
        command->second(args.mid(1));
        return 0;
    } catch (const drive::Failure& failure) {
        std::cerr << "karvello-drive: " << failure.what() << '\n';
    } catch (...) {
        std::cerr << "karvello-drive: " << Karvello::Helper::ErrorFullText(std::current_exception()).toStdString()
                  << '\n';
    }
    return 1;
}
