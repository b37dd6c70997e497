#include "spelling/personal_dictionary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace penmark::spelling {

PersonalDictionary::PersonalDictionary()
    : PersonalDictionary(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + QStringLiteral("/personal-words.txt"))
{
}

PersonalDictionary::PersonalDictionary(QString path)
    : file(std::move(path))
{
}

QStringList PersonalDictionary::words() const
{
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty())
            found.append(word);
    }
    return found;
}

bool PersonalDictionary::add(const QString& word, QString* error)
{
    QStringList all = words();
    if (all.contains(word))
        return true;
    all.append(word);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile list(file);
    const QByteArray bytes = all.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (list.open(QIODevice::WriteOnly) && list.write(bytes) == bytes.size() && list.commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("penmark::spelling", "Думата „%1“ не може да бъде добавена в речника %2.\n%3")
                     .arg(word, file, list.errorString());
    return false;
}

} // namespace penmark::spelling
