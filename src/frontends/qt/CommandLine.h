#pragma once

// The program's command line. It has no arguments of its own, only --help and --version;
// Qt's own options (-platform, -geometry, -style, …) are taken by the application object.

// Answers --help or --version and ends the program, before any display is needed. Otherwise
// it returns, having arranged that a display which cannot be opened ends the program with
// one line; make the application object next.
void prepareStart(int argc, char* argv[]);

// Once the application object has taken Qt's options from the command line: ends the program
// with one line on standard error and status 1 if anything else is left.
void refuseUnknownArguments();
