// What the reliability tests share: whole-file reads and writes, and a main()
// that counts a test case running longer than a minute as a hang.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace penmark::reliability {

// Only regular files: a device such as /dev/full reads as endless zeros.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

template <typename Test>
int runWithHangLimit(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace penmark::reliability
