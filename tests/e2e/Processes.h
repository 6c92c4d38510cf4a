#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// How long a test waits for a program to start, to answer or to end.
constexpr int waitMs = 15000;

// A program started for the test in a process group of its own. When the test is done with
// it, it is stopped together with whatever it started in its group; should the test itself
// die, the program is sent SIGTERM.
class Started {
public:
    // Standard error goes to errorFile when one is given.
    Started(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment, const QString& errorFile = {});
    ~Started();
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // The next line the program writes to its standard output, without its end; empty when
    // none comes within waitMs.
    QByteArray readLine();

    QProcess process;
};

// Runs a tool to its end, at most waitMs; its standard output, or empty on failure.
QByteArray run(const QProcessEnvironment& environment, const QString& tool,
               const QStringList& arguments);
