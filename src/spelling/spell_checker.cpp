#include "spelling/spell_checker.h"

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace penmark::spelling {
namespace {

bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

bool isWordLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

QString dictionaryStem(Language language)
{
    return language == Language::Bulgarian ? QStringLiteral("bg_BG") : QStringLiteral("en_US");
}

// Where a language's dictionary is: its .aff file, with the .dic beside it.
std::optional<std::filesystem::path> findDictionary(const QStringList& folders, Language language)
{
    for (const QString& folder : folders) {
        const QString aff = QDir(folder).filePath(dictionaryStem(language) + QStringLiteral(".aff"));
        if (QFileInfo::exists(aff) && QFileInfo::exists(aff.chopped(4) + QStringLiteral(".dic")))
            return std::filesystem::path(aff.toStdString());
    }
    return std::nullopt;
}

} // namespace

struct Dictionaries::Store {
    QMutex guard;
    std::map<std::filesystem::path, std::shared_ptr<const nuspell::Dictionary>> loaded;

    std::shared_ptr<const nuspell::Dictionary> of(const std::filesystem::path& affPath)
    {
        const QMutexLocker lock(&guard);
        if (auto kept = loaded[affPath])
            return kept;
        auto dictionary = std::make_shared<nuspell::Dictionary>();
        try {
            dictionary->load_aff_dic(affPath);
        } catch (const std::exception& problem) {
            qWarning("Penmark: the dictionary %s cannot be read: %s", affPath.c_str(), problem.what());
            return nullptr;
        }
        loaded[affPath] = dictionary;
        return dictionary;
    }
};

Dictionaries::Dictionaries()
    : store(std::make_shared<Store>())
{
}

Dictionaries::~Dictionaries() = default;

std::shared_ptr<const nuspell::Dictionary> Dictionaries::of(const std::filesystem::path& affPath)
{
    return store->of(affPath);
}

void Dictionaries::readAhead(const QStringList& folders)
{
    QThreadPool::globalInstance()->start([folders, store = store] {
        for (const Language language : {Language::Bulgarian, Language::English}) {
            if (const std::optional<std::filesystem::path> aff = findDictionary(folders, language))
                store->of(*aff);
        }
    });
}

struct SpellChecker::Loaded {
    std::shared_ptr<const nuspell::Dictionary> dictionary;   // empty: the language is off
};

Language languageOf(QStringView word)
{
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        if (isCyrillic(c))
            return Language::Bulgarian;
        if (c.script() == QChar::Script_Latin)
            return Language::English;
        return Language::None;
    }
    return Language::None;
}

QString languageName(Language language)
{
    return language == Language::Bulgarian ? QCoreApplication::translate("penmark::spelling", "български") : QCoreApplication::translate("penmark::spelling", "английски");
}

namespace {

// Abbreviations in capitals (PDF, ЕС) are names more often than words; like most
// word processors, leave them unchecked.
bool isAbbreviation(QStringView word)
{
    if (word.size() < 2)
        return false;
    return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); });
}

} // namespace

QList<WordSpan> wordsIn(QStringView text)
{
    QList<WordSpan> words;
    const int size = int(text.size());
    int index = 0;
    while (index < size) {
        if (!isWordLetter(text[index])) {
            ++index;
            continue;
        }
        const int start = index;
        while (index < size
               && (isWordLetter(text[index])
                   || (isApostrophe(text[index]) && index + 1 < size && text[index + 1].isLetter()
                       && index > start)))
            ++index;
        const bool touchesDigit = (start > 0 && text[start - 1].isDigit()) || (index < size && text[index].isDigit());
        if (!touchesDigit && !isAbbreviation(text.mid(start, index - start)))
            words.append({start, index - start});
        // The rest of a run that touches a digit is no word either.
        while (touchesDigit && index < size && (text[index].isLetterOrNumber() || text[index].isMark()))
            ++index;
    }
    return words;
}

QStringList defaultDictionaryFolders()
{
    std::vector<std::filesystem::path> paths;
    nuspell::append_default_dir_paths(paths);
    QStringList folders;
    for (const std::filesystem::path& path : paths)
        folders.append(QString::fromStdString(path.string()));
    return folders;
}

SpellChecker::SpellChecker(Dictionaries& dictionaries, QStringList folders)
    : dictionaries(dictionaries)
    , folders(std::move(folders))
{
}

SpellChecker::~SpellChecker() = default;

SpellChecker::Loaded& SpellChecker::dictionaryFor(Language language)
{
    std::unique_ptr<Loaded>& slot = language == Language::Bulgarian ? bulgarian : english;
    if (slot)
        return *slot;
    slot = std::make_unique<Loaded>();
    if (const std::optional<std::filesystem::path> aff = findDictionary(folders, language))
        slot->dictionary = dictionaries.of(*aff);
    if (!slot->dictionary)
        newlyMissing.append(language);
    return *slot;
}

QList<Language> SpellChecker::takeNewlyMissing()
{
    return std::exchange(newlyMissing, {});
}

bool SpellChecker::isCorrect(const QString& word)
{
    const auto known = answers.constFind(word);
    if (known != answers.constEnd())
        return *known;
    const Language language = languageOf(word);
    bool correct = true;
    if (language != Language::None && !letThrough.contains(word)) {
        const Loaded& loaded = dictionaryFor(language);
        correct = !loaded.dictionary || loaded.dictionary->spell(word.toStdString());
    }
    answers.insert(word, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString& word, int most)
{
    QStringList found;
    const Language language = languageOf(word);
    if (language == Language::None)
        return found;
    const Loaded& loaded = dictionaryFor(language);
    if (!loaded.dictionary)
        return found;
    std::vector<std::string> out;
    loaded.dictionary->suggest(word.toStdString(), out);
    for (const std::string& suggestion : out) {
        if (found.size() == most)
            break;
        found.append(QString::fromStdString(suggestion));
    }
    return found;
}

void SpellChecker::allow(const QString& word)
{
    letThrough.insert(word);
    answers.insert(word, true);
}

} // namespace penmark::spelling
