/*
 * Reads the command line in two passes. prepareStart runs before the application object exists,
 * answers -h or -v and exits, and otherwise lets the program go on. refuseUnknownArguments needs
 * the application object, since it reads the arguments left after Qt has taken its own options,
 * and it exits with an error on anything still unknown or on any positional argument.
 */
#include "frontends/qt/CommandLine.h"

#include "frontends/qt/NoDisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Printed as it stands for -h or --help.
const char* const usage =
    "Usage: grabsuche [-h | --help] [-v | --version] [Qt options]\n"
    "\n"
    "Grab suchen: find the grave between the pyramids with the chaos game. The program opens\n"
    "a window with a white drawing area and takes no arguments of its own.\n"
    "\n"
    "  left click       mark a pyramid; each new mark is joined to the last by a line\n"
    "  right click      set the start point of the search\n"
    "  Grab suchen      draw the random walk, half-way jumps towards the first three marks\n"
    "  Tab              move between Grab suchen, the scroll bar and the box\n"
    "  Enter, Space     on Grab suchen: search\n"
    "  arrow keys, Page Up, Page Down, Home, End\n"
    "                   on the scroll bar: set the number of steps, 1 to 1000000\n"
    "\n"
    "  -h, --help       print this help and exit\n"
    "  -v, --version    print the version and exit\n"
    "\n"
    "Qt's own options work as well, such as -platform, -geometry, -style and -reverse.\n";

// Qt's options are single words after one dash (-platform), so ours are read alike.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};

    Parser() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }
};

// Prints to standard error after the program's name and ends the process with a failure status;
// never returns.
[[noreturn]] void refuse(const QString& why) {
    std::fprintf(stderr, "grabsuche: %s\n", qPrintable(why));
    std::exit(EXIT_FAILURE);
}

} // namespace

void prepareStart(int argc, char* argv[]) {
    // With only the program name there is nothing to read, so the parser is skipped.
    if (argc > 1) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) {
            arguments.append(QString::fromLocal8Bit(argv[i]));
        }
        // Qt's options are still among them and unknown here; they are checked once the
        // application object has taken them.
        Parser p;
        // The result is ignored: an unknown option here may be Qt's, and parse still marks the
        // options it knows.
        p.parser.parse(arguments);
        // Help is checked first, so with both -h and -v only the help is printed.
        if (p.parser.isSet(p.help)) {
            std::fputs(usage, stdout);
            std::exit(EXIT_SUCCESS);
        }
        if (p.parser.isSet(p.version)) {
            std::puts("grabsuche " GRABSUCHE_VERSION);
            std::exit(EXIT_SUCCESS);
        }
    }
    endCleanlyWithoutDisplay();
}

void refuseUnknownArguments() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() <= 1) {
        return;
    }
    Parser p;
    // An option still unknown now is neither ours nor Qt's, and errorText names it.
    if (!p.parser.parse(arguments)) {
        refuse(p.parser.errorText());
    }
    // For example "grabsuche foo bar" ends with "grabsuche: takes no arguments: foo bar".
    if (!p.parser.positionalArguments().isEmpty()) {
        refuse(QStringLiteral("takes no arguments: %1")
                   .arg(p.parser.positionalArguments().join(u' ')));
    }
}
