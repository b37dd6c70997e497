// Spelling through the system's Hunspell dictionaries, read by nuspell: a word in
// Cyrillic letters is Bulgarian, one in Latin letters English. Answers are kept,
// so a word seen once costs a lookup afterwards; a language whose dictionary is
// missing checks nothing and says so once.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

namespace nuspell { inline namespace v5 { class Dictionary; } }

namespace penmark::spelling {

enum class Language { Bulgarian, English, None };

// The language a word is checked in: that of its first letter's script.
Language languageOf(QStringView word);
// "български" or "английски", for the messages.
QString languageName(Language language);

// A word as it stands in a paragraph: letters, with an apostrophe between letters
// ("don't"); a hyphen parts two words, each checked alone. Runs that touch a digit
// ("A4", "2-ри") are no words to check.
struct WordSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};
QList<WordSpan> wordsIn(QStringView text);

// The folders Debian and the user keep Hunspell dictionaries in ($DICPATH, ~/.local/share/hunspell,
// /usr/share/hunspell and the like), as nuspell looks them up.
QStringList defaultDictionaryFolders();

// The dictionaries read in one session: one copy of each file for every checker, as
// reading a dictionary is the slow part. A word checked while its dictionary is still
// being read ahead waits until it is in.
class Dictionaries {
public:
    Dictionaries();
    ~Dictionaries();
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;

    // The dictionary of an .aff file with its .dic beside it, read at the first asking;
    // empty when it cannot be read.
    std::shared_ptr<const nuspell::Dictionary> of(const std::filesystem::path& affPath);
    // Starts reading the dictionaries on a worker thread, so that the first word checked
    // (after the first file opened, say) does not wait for them.
    void readAhead(const QStringList& folders = defaultDictionaryFolders());

private:
    struct Store;
    std::shared_ptr<Store> store;   // shared with a read ahead that may outlast this object
};

class SpellChecker {
public:
    // Dictionaries are looked up in these folders, the first that has one wins; they
    // are read at the first word of their language, into the session's dictionaries.
    explicit SpellChecker(Dictionaries& dictionaries, QStringList folders = defaultDictionaryFolders());
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // True for a correct word, a word of no language, a word of a language without
    // a dictionary, and a word the user let through.
    bool isCorrect(const QString& word);
    QStringList suggestions(const QString& word, int most = 8);

    // A word the user let through: "Пропусни всички" for this run, or one of the
    // personal dictionary's words.
    void allow(const QString& word);

    // Languages found missing since the last call; each is reported once.
    QList<Language> takeNewlyMissing();
    bool hasNewlyMissing() const { return !newlyMissing.isEmpty(); }

private:
    struct Loaded;
    Loaded& dictionaryFor(Language language);

    Dictionaries& dictionaries;
    QStringList folders;
    std::unique_ptr<Loaded> bulgarian;
    std::unique_ptr<Loaded> english;
    QHash<QString, bool> answers;
    QSet<QString> letThrough;
    QList<Language> newlyMissing;
};

} // namespace penmark::spelling
