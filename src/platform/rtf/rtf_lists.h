// Lists: the file's list table (\listtable, \listoverridetable) read into list
// formats, paragraphs (\ls, \ilvl) made items of QTextLists, and the lists written
// back as Word writes them: the tables, and \listtext for readers that know none.
#pragma once

#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <QTextListFormat>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace penmark::rtf {

enum ListProperty : int {
    ListFirstIndentProperty = QTextFormat::UserProperty + 160,   // double: the item's own first-line indent (doc units)
    ListStartProperty,                                           // int: the first number of a numbered list
    ListMarkerLengthProperty,                                    // int: the item's marker, kept as its first characters
    ListShownStyleProperty,                                      // int: the style of a list whose items keep their markers
    ListLevelTextProperty,     // QString: the level's text, each number standing as its level's index (0 to 8)
    ListFileListProperty,      // int: the file's list (\ls) the QTextList is a level of
    ListLevelProperty,         // int: which of that list's levels (\ilvl)
};

struct ListLevel {
    QTextListFormat::Style style = QTextListFormat::ListDecimal;
    int start = 1;
    QString prefix, suffix;
    QString bullet;            // the character of a bulleted level
    QString text;              // a numbered level's text, its numbers as level indices ("\0.\1." for "1.1.")
    int leftTwips = 0, firstTwips = 0;
};

// Gathers the list table and the override table while a file is read.
class ListTableReader {
public:
    void startList() { current = List(); }
    void listId(int id) { current.id = id; }
    void endList() { lists[current.id] = current.levels; }
    void startLevel() { level = ListLevel(); levelText.clear(); numberFormat = 0; }
    // \levelnfc, \levelstartat; false when the word is none of a level's.
    bool levelWord(std::string_view word, const Token& token);
    void addLevelText(const QString& text) { if (levelText.size() < 64) levelText += text; }
    void endLevel(int leftTwips, int firstTwips);
    void startOverride() { overrideList = 0; }
    void overrideListId(int id) { overrideList = id; }
    void overrideNumber(int ls) { overrides[ls] = overrideList; }

    const ListLevel* find(int ls, int ilvl) const;
    // The next item's number at a level whose text shows the numbers of the levels
    // above too ("1.2."), counted as the list goes on; empty for any other level.
    // Every item of a list passes here, in order, so that the counts follow.
    QString countItem(int ls, int ilvl);

    // The older paragraph numbering (\pn): each paragraph describes its own level.
    void startLegacy() { startLevel(); legacyPrefix.clear(); legacySuffix.clear(); legacyBullet = false; }
    bool legacyWord(std::string_view word, const Token& token);
    void addLegacyText(bool before, const QString& text) { (before ? legacyPrefix : legacySuffix) += text; }
    // The \ls number that stands for the level just described; paragraphs alike share one.
    int endLegacy();

private:
    struct List {
        int id = 0;
        std::array<ListLevel, 9> levels;
        int count = 0;
    };
    List current;
    ListLevel level;
    QString levelText;
    int numberFormat = 0;
    int overrideList = 0;
    std::unordered_map<int, std::array<ListLevel, 9>> lists;
    std::unordered_map<int, int> overrides;   // \ls number → \listid
    QString legacyPrefix, legacySuffix;
    bool legacyBullet = false;
    QStringList legacyKeys;                   // one per list made from \pn paragraphs
    std::unordered_map<int, std::array<int, 9>> counts;   // by \ls: each level's last number, 0 before its first
};

// A number as a list of the style writes it: 4 gives "4", "d", "D", "iv" or "IV".
QString numberText(int value, QTextListFormat::Style style);
// The number a numeral of the style stands for; 0 when it stands for none.
int numberValue(const QString& numeral, QTextListFormat::Style style);

QTextListFormat listFormat(const ListLevel& level);
// The same list drawing no markers: its items carry their own.
QTextListFormat markerlessFormat(QTextListFormat format);

// The writer's list table, numbered from 1: the levels of one of the file's lists
// go back into one list, each other QTextList makes a list of its own.
class ListTableWriter {
public:
    // "\lsN\ilvlM" for a block in a list, empty for any other.
    QByteArray paragraphWords(const QTextBlock& block);
    // {\listtext ...\tab} with the item's marker as the list draws it.
    static QString markerText(const QTextBlock& block);
    QByteArray tables(const std::function<void(QByteArray&, QStringView)>& escape) const;

private:
    struct WrittenList {
        int fileList = -1;                    // the file's \ls, -1 for a list made here
        std::map<int, QTextListFormat> levels;
    };
    std::pair<int, int> placeOf(const QTextList& list);   // written list, level
    QList<WrittenList> written;
    std::unordered_map<int, std::vector<int>> writtenOfFileList;   // the written lists of each file's list
    std::unordered_map<int, std::pair<int, int>> places;   // by QTextList object index
};

} // namespace penmark::rtf
