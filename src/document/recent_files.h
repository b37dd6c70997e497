// The documents opened or saved lately, newest first, kept from one run to the next.
#pragma once

#include <QString>
#include <QStringList>

namespace penmark::document {

inline constexpr int MostRecentFiles = 8;

class RecentFiles {
public:
    // Newest first, at most MostRecentFiles.
    static QStringList files();
    // The file goes to the top; the oldest beyond the limit drops off.
    static void add(const QString& path);
    static void remove(const QString& path);
};

} // namespace penmark::document
