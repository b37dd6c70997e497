// The threads of the test's own process by the name their QThread gave them, as
// the system lists them: a thread that should have ended and is still listed leaks.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace penmark::test_threads {

inline int named(const QString& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace penmark::test_threads
