// What the reliability tests share: whole-file reads and writes, and a main()
// that stops a hung run with a stack trace before CTest kills it silently.
#pragma once

#include "test_files.h"
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace penmark::reliability {

// Only regular files: a device such as /dev/full reads as endless zeros.
using test_files::readFile;
using test_files::writeFile;

// QtTest's watchdog may miss the start of a new case and carry time over from
// the one before, so its limit holds for a few cases together: four minutes,
// under CTest's five. Cases that are known to hang run in a child with their own limit.
template <typename Test>
int runWithHangLimit(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "240000");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace penmark::reliability
