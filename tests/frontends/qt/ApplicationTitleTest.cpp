/*
 * Checks that applicationTitle() takes the last part of the path, cuts it at its first dot, and
 * lower-cases everything after the first letter, non-ASCII letters included.
 */
#include "frontends/qt/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, IsTheExecutableNameUpToItsFirstDotLowerCasedAfterItsFirstLetter) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/grabsuche", "grabsuche"},
        {"/opt/GRABSUCHE", "Grabsuche"},
        {"/home/a.b/Project1.exe", "Project1"}, // a dot in a folder does not count
        {"/opt/GrabSuche.tar.gz", "Grabsuche"},
        {"/usr/local/bin/ÄRGER", "Ärger"},
        {"relative/x", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
    }
}

} // namespace
