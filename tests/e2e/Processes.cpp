/*
 * Starts helper programs for the end-to-end tests, each in a process group of its own that its
 * Started object stops, with SIGTERM first and SIGKILL if needed, when it is destroyed. run builds
 * on Started to run a tool to its end and hand back its standard output, adding a test failure
 * when the tool fails.
 */
#include "Processes.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

Started::Started(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment, const QString& errorFile) {
    process.setProcessEnvironment(environment);
    if (!errorFile.isEmpty()) {
        process.setStandardErrorFile(errorFile);
    }
    // Runs in the child before exec: setpgid makes it lead a new group whose id is its pid, which
    // the destructor relies on to signal the whole group, and PR_SET_PDEATHSIG sends it SIGTERM
    // when the test process dies.
    process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process.start(program, arguments);
}

Started::~Started() {
    // While the program runs, its process group, named by its id, is nobody else's.
    const auto group = static_cast<pid_t>(process.processId());
    if (process.state() == QProcess::NotRunning || group <= 0) {
        return;
    }
    // A negative pid signals every process in the group.
    kill(-group, SIGTERM);
    if (!process.waitForFinished(3000)) {
        kill(-group, SIGKILL);
        process.waitForFinished(3000);
    }
}

QByteArray Started::readLine() {
    while (!process.canReadLine() && process.waitForReadyRead(waitMs)) {
    }
    return process.canReadLine() ? process.readLine().chopped(1) : QByteArray();
}

QByteArray run(const QProcessEnvironment& environment, const QString& tool,
               const QStringList& arguments) {
    Started started(tool, arguments, environment);
    if (!started.process.waitForFinished(waitMs) ||
        started.process.exitStatus() != QProcess::NormalExit || started.process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << started.process.readAllStandardError().toStdString();
        return {};
    }
    return started.process.readAllStandardOutput();
}
