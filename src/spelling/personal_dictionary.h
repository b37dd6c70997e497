// "Добави в речника": the user's own words, one a line in UTF-8, kept in the
// program's data folder from one run to the next.
#pragma once

#include <QString>
#include <QStringList>

namespace penmark::spelling {

class PersonalDictionary {
public:
    // The file under QStandardPaths::AppDataLocation.
    PersonalDictionary();
    explicit PersonalDictionary(QString path);

    QString path() const { return file; }
    // The words in the file; none when there is no file yet.
    QStringList words() const;
    // Adds the word and writes the whole list again; false with *error (Bulgarian)
    // when the file cannot be written, the list on disk being as it was.
    bool add(const QString& word, QString* error = nullptr);

private:
    QString file;
};

} // namespace penmark::spelling
