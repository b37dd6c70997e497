// Reads RTF into a QTextDocument through one QTextCursor. A stack of group
// states carries the formats, the \uc skip count and the destination; a table
// maps each control word to its handler.
#include "platform/rtf/rtf_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/document_parts.h"
#include "platform/fields.h"
#include "platform/metafile_renderer.h"
#include "platform/picture_store.h"
#include "platform/rtf/code_pages.h"
#include "platform/rtf/rtf_character_format.h"
#include "platform/rtf/rtf_direction.h"
#include "platform/rtf/rtf_destinations.h"
#include "platform/rtf/rtf_fields.h"
#include "platform/rtf/rtf_font_size.h"
#include "platform/rtf/rtf_frames.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/rtf/rtf_lists.h"
#include "platform/rtf/rtf_page_setup.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/rtf/rtf_stated_defaults.h"
#include "platform/rtf/rtf_style_sheet.h"
#include "platform/rtf/rtf_table_reader.h"
#include "platform/rtf/rtf_table_rows.h"
#include "platform/rtf/rtf_parts.h"
#include "platform/rtf/rtf_sections.h"
#include "platform/rtf/rtf_tokenizer.h"
#include "platform/units.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <optional>
#include <vector>

namespace penmark::rtf {

namespace {

using platform::units::twipsToDoc;

// Deeper groups are skipped whole. Mail written from HTML opens a group for each
// element and closes it much later: such files go a few thousand deep.
constexpr int MaxDepth = 4096;
constexpr int DefaultHalfPoints = 24;
constexpr int MaxTableDepth = 16;
// Fields inside fields deeper than this give their text to the one around them.
constexpr int MaxFieldDepth = 32;

enum class Destination { Text, FontTable, ColorTable, Picture, FieldInstruction, Skip, UnicodeAlternative, ExactFontSize, StyleSheet, ListTable, LevelText, LegacyList, LegacyBefore, LegacyAfter, Info, Shape };

using enum platform::RtfDamage;

// Writers pad files with blanks, NULs or a stray closing brace after the document;
// anything else there is content the document's early end would lose unseen.
bool holdsContent(QByteArrayView rest)
{
    for (const char c : rest) {
        if (c != '}' && c != '\0' && !std::isspace(static_cast<unsigned char>(c)))
            return true;
    }
    return false;
}

struct CharProps {
    int font = -1;
    int halfPoints = DefaultHalfPoints;
    double exactPoints = 0;   // a size between half points, as Penmark writes it beside \fs; 0 for none
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int foreground = 0, background = 0;
    int vertical = 0;   // 1 superscript, 2 subscript
    QList<int> fieldChain;   // the fields whose result this text is, the outermost first
    CharacterExtras look;
    int characterStyle = -1;   // \\csN
    StatedCharacterDefaults stated;
    QByteArray kept;    // RTF kept verbatim, written back before this text
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    int align = 0;      // 0 left, 1 right, 2 centre, 3 justified
    bool alignmentStated = false;
    int left = 0, right = 0, first = 0, before = 0, after = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    int tableDepth = 0;   // 0 outside tables, 1 in a table, 2 in a table inside its cells...
    bool pageBreakBefore = false;
    ParagraphExtras extras;
    int style = -1;   // \\sN
    int list = 0, listLevel = 0;   // \\lsN, \\ilvlN
    bool operator==(const ParaProps&) const = default;
};

// One style of the style sheet: its name and the formats it gives.
struct StyleEntry {
    QString name;
    ParaProps para;
    CharProps chr;
};

struct GroupState {
    CharProps chr;
    ParaProps para;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
    int field = -1;          // the field group this group belongs to
    bool starred = false;    // \* seen: an unknown destination word skips the group
    bool keepRaw = false;    // the skipped group is kept verbatim for the writer
    qsizetype start = 0;
    bool nestedTableProperties = false;   // a nested table's row: not the outer table's definition
};

enum { DestFontTable, DestColorTable, DestSkip, DestFieldInstruction, DestUnicodeAlternative, DestText, DestExactFontSize, DestStyleSheet };

class Reader;
using Handler = void (Reader::*)(const Token&, int);
struct WordEntry {
    Handler handler;
    int argument;
};

class Reader {
public:
    Reader(QTextCursor& cursor, QByteArrayView rtf, bool wholeDocument)
        : cursor(cursor), document(*cursor.document()), tokenizer(rtf), wholeDocument(wholeDocument),
          parts(platform::DocumentParts::of(document)), sections(parts) {}

    ReadResult run();

    // Handlers named in the control word table.
    void destination(const Token&, int which);
    void field(const Token&, int);
    void fieldModifier(const Token&, int);
    void fieldResult(const Token&, int);
    void keptDestination(const Token&, int);
    void picture(const Token&, int);
    void pictureKind(const Token&, int kind);
    void pictureSize(const Token&, int which);
    void codePageWord(const Token&, int codePage);
    void ansiCodePage(const Token& t, int) { if (t.hasParameter) ansiPage = t.parameter; }
    void defaultFont(const Token& t, int) { defaultFontId = t.parameter; state().chr.font = t.parameter; }
    void widowControl(const Token&, int) { documentWidowControl = true; }
    void font(const Token&, int);
    void fontCharset(const Token&, int);
    void fontCodePage(const Token&, int);
    void colorComponent(const Token&, int which);
    void fontSize(const Token& t, int) { state().chr.halfPoints = t.hasParameter ? qBound(1, t.parameter, MaxHalfPoints) : DefaultHalfPoints; }
    void toggle(const Token&, int which);
    void underlineOff(const Token&, int) { state().chr.underline = false; }
    void colorIndex(const Token&, int which);
    void vertical(const Token&, int which);
    void plain(const Token&, int);
    void paragraphDefaults(const Token&, int);
    void alignment(const Token&, int which)
    {
        state().para.align = which;
        state().para.alignmentStated = true;
    }
    void paragraphLength(const Token&, int which);
    void lineMultiple(const Token& t, int) { state().para.lineMultiple = !t.hasParameter || t.parameter != 0; }
    void inTable(const Token&, int) { state().para.tableDepth = qMax(1, state().para.tableDepth); }
    void tableDepth(const Token& t, int) { state().para.tableDepth = qBound(0, t.parameter, MaxTableDepth); }
    void pageBreakBefore(const Token& t, int) { state().para.pageBreakBefore = !t.hasParameter || t.parameter != 0; }
    void character(const Token&, int code);
    void unicode(const Token&, int);
    void unicodeSkip(const Token& t, int) { state().unicodeSkip = qBound(0, t.parameter, 16); }
    void paragraph(const Token&, int);
    void pageBreak(const Token&, int);
    void section(const Token&, int);
    void sectionBreak(const Token&, int which);
    void defaultTab(const Token& t, int) { defaultTabTwips = t.parameter; }
    void style(const Token&, int character);
    void listWord(const Token&, int which);
    void listText(const Token&, int);
    void rowDefaults(const Token&, int) { definitionBeingRead().reset(); }
    // The outermost table's row whose cells come next, by the definition it ends with.
    RowDefinition definitionOfComingRow();
    void nestedTableProperties(const Token& t, int) { destination(t, DestText); state().nestedTableProperties = true; }
    void cell(const Token&, int nested);
    void row(const Token&, int nested);
    void binary(const Token&, int);
    // Headers, footers and notes, each read into a document of its own.
    void headerFooter(const Token&, int which);
    void note(const Token&, int);
    void endnote(const Token&, int) { if (!flows.empty() && flows.back().note >= 0) parts.note(flows.back().note).endnote = true; }
    void noteMark(const Token&, int);
    void facingPages(const Token&, int);
    void pageNumber(const Token&, int);
    void noteStyle(const Token&, int which);
    void noteNumbering(const Token&, int which);
    void info(const Token&, int);
    void shape(const Token&, int);
    void shapeInstructions(const Token&, int);
    void shapeText(const Token&, int);
    void shapeResult(const Token&, int);
    void pictureFallback(const Token&, int);
    void commentMark(const Token&, int) { if (state().destination == Destination::Text) keptPending += "\\chatn "; }
    void infoText(const Token&, int which);
    void infoDate(const Token&, int which);
    void infoDatePart(const Token&, int which);

private:
    GroupState& state() { return stack.back(); }
    void handle(const Token& token);
    void handleSkipped(const Token& token);
    void startGroup(const Token& token);
    void endGroup(const Token& token);
    void controlWord(const Token& token);
    void text(QByteArrayView bytes);
    void appendBytes(QByteArrayView bytes);
    void appendChar(QChar c);
    void appendToInstruction(const QString& text);
    void endField(QByteArrayView raw);
    void beforeContent();
    void flushBytes();
    void flushText();
    void releaseHeldLead();
    void finishBlock();
    void settleTable(int depth);
    void enterTable();
    void markTableLead(const QTextTable* table);
    static bool holds(const QTextTable* table, const QTextBlock& block, const QTextDocument* document);
    void moveOn(TableLevel& level);
    void leaveTable();
    RowDefinitionReader& definitionBeingRead()
    {
        return state().nestedTableProperties ? nestedRowDefinition : rowDefinition;
    }
    void finishPicture();
    void finishExactFontSize();
    int codePage() const;
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& props) const;
    void finish();
    void commitStyle();
    void keepStyleDefinitions();
    void endListGroup();
    void makeListItem();
    int markerAtParagraphStart();
    void closeFlow(bool dropFinalMark);
    void enterSubDocument(QTextDocument& target, int noteIndex);
    void leaveSubDocument();
    void insertNoteMark(int noteIndex);
    void dropOwnMark(QTextDocument& note);
    bool mayKeepVerbatim(std::string_view word = {}) const;
    void keepAtParagraphEnd();
    // Section words count in the body of a whole document: Word repeats \sectd inside headers.
    bool readsSections() const { return wholeDocument && flows.empty(); }
    void finishShapeText();
    bool drawFallback();
    void keepVerbatim(QByteArrayView raw);
    void attachKept();
    ReadResult result() const;

    QTextCursor& cursor;
    QTextDocument& document;
    Tokenizer tokenizer;
    bool wholeDocument;
    std::vector<GroupState> stack;
    int skippedDepth = 0;
    platform::RtfDamages damage;
    bool rootClosed = false;
    int ansiPage = 1252;
    int defaultFontId = -1;   // \deffN; -1 when the file names none
    bool documentWidowControl = false;   // \widowctrl: every paragraph's unless it says otherwise
    int defaultTabTwips = DefaultTabTwips;
    PageSetupReader pageSetup;
    bool sectionStarting = false;
    std::unordered_map<int, StyleEntry> paragraphStyles, characterStyles;
    int definingStyle = -1;          // the number of the style being read from the style sheet
    bool definingCharacterStyle = false;
    QString styleText;
    ListTableReader listTable;
    int listDepth = 0, levelDepth = 0, overrideDepth = 0;   // the groups of the list table being read
    int legacyDepth = 0;                                    // the \\pn group of a paragraph
    int listTextDepth = 0;                                  // the \\listtext group: the marker a list draws itself
    int listTextStart = -1, listTextEnd = -1;
    std::unordered_map<qint64, QPointer<QTextList>> textLists;   // by \\ls and \\ilvl   // between \sect and the new section's first paragraph
    FontTable fonts;
    ColorTable colors;
    FieldStack fields;
    PictureData pict;
    bool inPicture = false;
    QByteArray exactSizeText;
    platform::PictureFailure pictureFailure = platform::PictureFailure::None;
    platform::PictureBudget pictureBudget;

    // Text waiting to be inserted, all with the same format.
    QByteArray pendingBytes;
    int pendingPage = 0;
    QString pendingText;
    CharProps pendingProps;
    bool hasPending = false;
    QByteArray heldLead;   // the first byte of a two-byte character split by a group
    int heldPage = 0;
    int skipUnits = 0;
    bool paragraphJustEnded = false;
    bool blockPageBreak = false;

    // The format last built, reused while the properties stay the same.
    CharProps cachedProps;
    QTextCharFormat cachedFormat;
    bool cacheValid = false;

    std::vector<TableLevel> tables;   // the table the text is in, and the tables around it
    QTextTable* lastOuterTable = nullptr;      // the last table read outside any table
    RowDefinitionReader rowDefinition;         // the outermost table's row, by \trowd ... \cellx
    RowDefinitionReader nestedRowDefinition;   // a nested table's row, in \nesttableprops

    // Where the text went before a header, footer or note took it over.
    struct SavedFlow {
        QTextCursor cursor;
        std::vector<TableLevel> tables;
        RowDefinitionReader rowDefinition, nestedRowDefinition;
        bool paragraphJustEnded, blockPageBreak;
        size_t depth;   // the group that ends the part
        int note;       // the note being read, -1 for a header or footer
    };
    platform::DocumentParts& parts;
    SectionReader sections;
    int sectionToMark = 0;      // the section whose first block is being read
    std::vector<SavedFlow> flows;
    std::optional<ParaProps> partTextPara;   // the paragraph properties of a part's latest text
    bool notePending = false;   // \chftn seen: the next note's mark is its number
    CharProps noteMarkProps;
    QString ownMark;            // the mark of the note being read when it is not a number
    std::optional<QTextCharFormat> numberedMark;   // the format of the mark of the note being read
    int noteCounts[2] = {0, 0};                     // footnotes and endnotes read so far
    // What is kept verbatim, waiting for the text it goes before.
    QByteArray keptPending;
    QString keptHidden;
    int keptPieces = 0;
    // The text box being read: its group, and where its text starts in the body.
    size_t shapeDepth = 0, shapeTextDepth = 0;
    qsizetype shapeStart = 0;
    int shapeTextFrom = 0;
    bool shapeHadText = false;
    QByteArray shapePrefix;
    // The picture just placed that could not be drawn, and whether its fallback is being read.
    std::optional<QTextImageFormat> undrawnPicture;
    size_t fallbackDepth = 0;
    // The document information: each text read like a part, into a scratch document.
    QTextDocument infoScratch;
    QDateTime* infoDateTarget = nullptr;
    int infoDateParts[6] = {};
};

enum { ListStart, ListId, ListLevelStart, ListLevelText, ListOverride, ListNumber, ListLevelNumber, ListLevelWord, LegacyStart, LegacyBeforeText, LegacyAfterText };
enum { ToggleBold, ToggleItalic, ToggleUnderline, ToggleStrike, ToggleHidden };
enum { ColorForeground, ColorBackground };
enum { LenLeft, LenRight, LenFirst, LenBefore, LenAfter, LenLine };
enum { PicWidth, PicHeight, PicGoalWidth, PicGoalHeight, PicScaleX, PicScaleY, PicBitsPerPixel, PicRowBytes };

const std::unordered_map<std::string_view, WordEntry>& wordTable()
{
    static const std::unordered_map<std::string_view, WordEntry> table = {
        {"fonttbl", {&Reader::destination, DestFontTable}},
        {"colortbl", {&Reader::destination, DestColorTable}},
        {"fldinst", {&Reader::destination, DestFieldInstruction}},
        {ExactFontSizeWord, {&Reader::destination, DestExactFontSize}},
        {"upr", {&Reader::destination, DestUnicodeAlternative}},
        {"ud", {&Reader::destination, DestText}},
        {"shppict", {&Reader::destination, DestText}},
        {"result", {&Reader::destination, DestText}},
        // Holds only row properties, but some writers put the nested cells' text in it.
        {"nesttableprops", {&Reader::nestedTableProperties, 0}},
        {"field", {&Reader::field, 0}},
        {"fldrslt", {&Reader::fieldResult, 0}},
        {"fldlock", {&Reader::fieldModifier, 0}},
        {"flddirty", {&Reader::fieldModifier, 0}},
        {"fldedit", {&Reader::fieldModifier, 0}},
        {"fldpriv", {&Reader::fieldModifier, 0}},
        // Table of contents and index entries: marks for a field to collect, not text.
        {"tc", {&Reader::keptDestination, 0}},
        {"xe", {&Reader::keptDestination, 0}},
        {"pict", {&Reader::picture, 0}},
        {"pngblip", {&Reader::pictureKind, int(PictureData::Kind::Png)}},
        {"jpegblip", {&Reader::pictureKind, int(PictureData::Kind::Jpeg)}},
        {"wmetafile", {&Reader::pictureKind, int(PictureData::Kind::Metafile)}},
        {"emfblip", {&Reader::pictureKind, int(PictureData::Kind::Metafile)}},
        {"dibitmap", {&Reader::pictureKind, int(PictureData::Kind::Bitmap)}},
        {"wbitmap", {&Reader::pictureKind, int(PictureData::Kind::DeviceBitmap)}},
        {"wbmbitspixel", {&Reader::pictureSize, PicBitsPerPixel}},
        {"wbmwidthbytes", {&Reader::pictureSize, PicRowBytes}},
        {"picw", {&Reader::pictureSize, PicWidth}},
        {"pich", {&Reader::pictureSize, PicHeight}},
        {"picwgoal", {&Reader::pictureSize, PicGoalWidth}},
        {"pichgoal", {&Reader::pictureSize, PicGoalHeight}},
        {"picscalex", {&Reader::pictureSize, PicScaleX}},
        {"picscaley", {&Reader::pictureSize, PicScaleY}},
        {"ansi", {&Reader::codePageWord, 1252}},
        {"mac", {&Reader::codePageWord, 10000}},
        {"pc", {&Reader::codePageWord, 437}},
        {"pca", {&Reader::codePageWord, 850}},
        {"ansicpg", {&Reader::ansiCodePage, 0}},
        {"deff", {&Reader::defaultFont, 0}},
        {"widowctrl", {&Reader::widowControl, 0}},
        {"f", {&Reader::font, 0}},
        {"fcharset", {&Reader::fontCharset, 0}},
        {"cpg", {&Reader::fontCodePage, 0}},
        {"red", {&Reader::colorComponent, 'r'}},
        {"green", {&Reader::colorComponent, 'g'}},
        {"blue", {&Reader::colorComponent, 'b'}},
        {"fs", {&Reader::fontSize, 0}},
        {"b", {&Reader::toggle, ToggleBold}},
        {"i", {&Reader::toggle, ToggleItalic}},
        {"strike", {&Reader::toggle, ToggleStrike}},
        {"striked", {&Reader::toggle, ToggleStrike}},
        {"v", {&Reader::toggle, ToggleHidden}},
        {"ul", {&Reader::toggle, ToggleUnderline}},
        {"uld", {&Reader::toggle, ToggleUnderline}},
        {"uldash", {&Reader::toggle, ToggleUnderline}},
        {"uldashd", {&Reader::toggle, ToggleUnderline}},
        {"uldashdd", {&Reader::toggle, ToggleUnderline}},
        {"uldb", {&Reader::toggle, ToggleUnderline}},
        {"ulhwave", {&Reader::toggle, ToggleUnderline}},
        {"ulldash", {&Reader::toggle, ToggleUnderline}},
        {"ulth", {&Reader::toggle, ToggleUnderline}},
        {"ulthd", {&Reader::toggle, ToggleUnderline}},
        {"ulthdash", {&Reader::toggle, ToggleUnderline}},
        {"ulthdashd", {&Reader::toggle, ToggleUnderline}},
        {"ulthdashdd", {&Reader::toggle, ToggleUnderline}},
        {"ulthldash", {&Reader::toggle, ToggleUnderline}},
        {"ululdbwave", {&Reader::toggle, ToggleUnderline}},
        {"ulw", {&Reader::toggle, ToggleUnderline}},
        {"ulwave", {&Reader::toggle, ToggleUnderline}},
        {"ulnone", {&Reader::underlineOff, 0}},
        {"cf", {&Reader::colorIndex, ColorForeground}},
        {"cb", {&Reader::colorIndex, ColorBackground}},
        {"highlight", {&Reader::colorIndex, ColorBackground}},
        {"chcbpat", {&Reader::colorIndex, ColorBackground}},
        {"super", {&Reader::vertical, 1}},
        {"sub", {&Reader::vertical, 2}},
        {"nosupersub", {&Reader::vertical, 0}},
        {"plain", {&Reader::plain, 0}},
        {"pard", {&Reader::paragraphDefaults, 0}},
        {"ql", {&Reader::alignment, 0}},
        {"qr", {&Reader::alignment, 1}},
        {"qc", {&Reader::alignment, 2}},
        {"qj", {&Reader::alignment, 3}},
        {"qd", {&Reader::alignment, 3}},
        {"li", {&Reader::paragraphLength, LenLeft}},
        {"lin", {&Reader::paragraphLength, LenLeft}},
        {"ri", {&Reader::paragraphLength, LenRight}},
        {"rin", {&Reader::paragraphLength, LenRight}},
        {"fi", {&Reader::paragraphLength, LenFirst}},
        {"sb", {&Reader::paragraphLength, LenBefore}},
        {"sa", {&Reader::paragraphLength, LenAfter}},
        {"sl", {&Reader::paragraphLength, LenLine}},
        {"slmult", {&Reader::lineMultiple, 0}},
        {"intbl", {&Reader::inTable, 0}},
        {"itap", {&Reader::tableDepth, 0}},
        {"pagebb", {&Reader::pageBreakBefore, 0}},
        {"tab", {&Reader::character, '\t'}},
        {"line", {&Reader::character, 0x2028}},
        {"emdash", {&Reader::character, 0x2014}},
        {"endash", {&Reader::character, 0x2013}},
        {"emspace", {&Reader::character, 0x2003}},
        {"enspace", {&Reader::character, 0x2002}},
        {"qmspace", {&Reader::character, 0x2005}},
        {"bullet", {&Reader::character, 0x2022}},
        {"lquote", {&Reader::character, 0x2018}},
        {"rquote", {&Reader::character, 0x2019}},
        {"ldblquote", {&Reader::character, 0x201C}},
        {"rdblquote", {&Reader::character, 0x201D}},
        {"zwj", {&Reader::character, 0x200D}},
        {"zwnj", {&Reader::character, 0x200C}},
        {"nestcell", {&Reader::cell, 1}},
        {"u", {&Reader::unicode, 0}},
        {"uc", {&Reader::unicodeSkip, 0}},
        {"par", {&Reader::paragraph, 0}},
        {"sect", {&Reader::section, 0}},
        {"sbknone", {&Reader::sectionBreak, 0}},
        {"sbkcol", {&Reader::sectionBreak, 0}},
        {"sbkpage", {&Reader::sectionBreak, 1}},
        {"sbkodd", {&Reader::sectionBreak, 1}},
        {"sbkeven", {&Reader::sectionBreak, 1}},
        {"deftab", {&Reader::defaultTab, 0}},
        {"nestrow", {&Reader::row, 1}},
        {"page", {&Reader::pageBreak, 0}},
        {"trowd", {&Reader::rowDefaults, 0}},
        {"cell", {&Reader::cell, 0}},
        {"row", {&Reader::row, 0}},
        {"bin", {&Reader::binary, 0}},
        // Destinations whose content Penmark does not show.
        {"stylesheet", {&Reader::destination, DestStyleSheet}},
        {"s", {&Reader::style, 0}},
        {"cs", {&Reader::style, 1}},
        {"nonesttables", {&Reader::destination, DestSkip}},
        {"objdata", {&Reader::destination, DestSkip}},
        {"listtable", {&Reader::listWord, ListStart}},
        {"listoverridetable", {&Reader::listWord, ListStart}},
        {"list", {&Reader::listWord, ListStart}},
        {"listid", {&Reader::listWord, ListId}},
        {"listlevel", {&Reader::listWord, ListLevelStart}},
        {"leveltext", {&Reader::listWord, ListLevelText}},
        {"levelnfc", {&Reader::listWord, ListLevelWord}},
        {"levelnfcn", {&Reader::listWord, ListLevelWord}},
        {"levelstartat", {&Reader::listWord, ListLevelWord}},
        {"levelnumbers", {&Reader::destination, DestSkip}},
        {"listname", {&Reader::destination, DestSkip}},
        {"listoverride", {&Reader::listWord, ListOverride}},
        {"ls", {&Reader::listWord, ListNumber}},
        {"ilvl", {&Reader::listWord, ListLevelNumber}},
        {"listtext", {&Reader::listText, 0}},
        {"pn", {&Reader::listWord, LegacyStart}},
        {"pntxtb", {&Reader::listWord, LegacyBeforeText}},
        {"pntxta", {&Reader::listWord, LegacyAfterText}},
        {"pntext", {&Reader::listText, 0}},
        {"revtbl", {&Reader::destination, DestSkip}},
        {"rsidtbl", {&Reader::destination, DestSkip}},
        {"filetbl", {&Reader::destination, DestSkip}},
        {"txe", {&Reader::destination, DestSkip}},
        {"falt", {&Reader::destination, DestSkip}},
        {"panose", {&Reader::destination, DestSkip}},
        {"themedata", {&Reader::destination, DestSkip}},
        {"colorschememapping", {&Reader::destination, DestSkip}},
        {"datastore", {&Reader::destination, DestSkip}},
        {"latentstyles", {&Reader::destination, DestSkip}},
        {"xmlnstbl", {&Reader::destination, DestSkip}},
        {"mmathPr", {&Reader::destination, DestSkip}},
        {"generator", {&Reader::destination, DestSkip}},
        {"template", {&Reader::destination, DestSkip}},
    };
    return table;
}

const std::unordered_map<std::string_view, char16_t>& symbolTable()
{
    static const std::unordered_map<std::string_view, char16_t> table = {
        {"\\", u'\\'}, {"{", u'{'}, {"}", u'}'}, {"~", u'\u00A0'}, {"_", u'\u2011'}, {"-", u'\u00AD'},
        {"\t", u'\t'},
    };
    return table;
}

enum { NoteStyleEndnote = 8, NoteFirstNumber = 7 };
// The flows of the document information's texts are numbered down from here.
constexpr int FirstInfoFlow = -2;
constexpr qsizetype MaxInfoText = 4096;

// The control words of headers, footers and notes.
const WordEntry* partsWord(std::string_view name)
{
    using platform::Band;
    using platform::NoteRestart;
    using platform::NumberStyle;
    using platform::PageKind;
    constexpr auto band = [](Band b, PageKind kind) { return int(b) * 4 + int(kind); };
    static const std::unordered_map<std::string_view, WordEntry> table = {
        {"header", {&Reader::headerFooter, band(Band::Header, PageKind::All)}},
        {"headerl", {&Reader::headerFooter, band(Band::Header, PageKind::Left)}},
        {"headerr", {&Reader::headerFooter, band(Band::Header, PageKind::Right)}},
        {"headerf", {&Reader::headerFooter, band(Band::Header, PageKind::First)}},
        {"footer", {&Reader::headerFooter, band(Band::Footer, PageKind::All)}},
        {"footerl", {&Reader::headerFooter, band(Band::Footer, PageKind::Left)}},
        {"footerr", {&Reader::headerFooter, band(Band::Footer, PageKind::Right)}},
        {"footerf", {&Reader::headerFooter, band(Band::Footer, PageKind::First)}},
        {"facingp", {&Reader::facingPages, 0}},
        {"chpgn", {&Reader::pageNumber, 0}},
        {"footnote", {&Reader::note, 0}},
        {"ftnalt", {&Reader::endnote, 0}},
        {"chftn", {&Reader::noteMark, 0}},
        {"info", {&Reader::info, 0}},
        {"chatn", {&Reader::commentMark, 0}},
        {"shp", {&Reader::shape, 0}},
        {"shpinst", {&Reader::shapeInstructions, 0}},
        {"shptxt", {&Reader::shapeText, 0}},
        {"shprslt", {&Reader::shapeResult, 0}},
        {"nonshppict", {&Reader::pictureFallback, 0}},
        {"title", {&Reader::infoText, 0}},
        {"subject", {&Reader::infoText, 1}},
        {"author", {&Reader::infoText, 2}},
        {"manager", {&Reader::infoText, 3}},
        {"company", {&Reader::infoText, 4}},
        {"operator", {&Reader::infoText, 5}},
        {"category", {&Reader::infoText, 6}},
        {"keywords", {&Reader::infoText, 7}},
        {"comment", {&Reader::infoText, 8}},
        {"doccomm", {&Reader::infoText, 9}},
        {"creatim", {&Reader::infoDate, 0}},
        {"revtim", {&Reader::infoDate, 1}},
        {"printim", {&Reader::infoDate, 2}},
        {"yr", {&Reader::infoDatePart, 0}},
        {"mo", {&Reader::infoDatePart, 1}},
        {"dy", {&Reader::infoDatePart, 2}},
        {"hr", {&Reader::infoDatePart, 3}},
        {"min", {&Reader::infoDatePart, 4}},
        {"sec", {&Reader::infoDatePart, 5}},
        {"ftnnar", {&Reader::noteStyle, int(NumberStyle::Arabic)}},
        {"ftnnalc", {&Reader::noteStyle, int(NumberStyle::LowerAlpha)}},
        {"ftnnauc", {&Reader::noteStyle, int(NumberStyle::UpperAlpha)}},
        {"ftnnrlc", {&Reader::noteStyle, int(NumberStyle::LowerRoman)}},
        {"ftnnruc", {&Reader::noteStyle, int(NumberStyle::UpperRoman)}},
        {"aftnnar", {&Reader::noteStyle, NoteStyleEndnote + int(NumberStyle::Arabic)}},
        {"aftnnalc", {&Reader::noteStyle, NoteStyleEndnote + int(NumberStyle::LowerAlpha)}},
        {"aftnnauc", {&Reader::noteStyle, NoteStyleEndnote + int(NumberStyle::UpperAlpha)}},
        {"aftnnrlc", {&Reader::noteStyle, NoteStyleEndnote + int(NumberStyle::LowerRoman)}},
        {"aftnnruc", {&Reader::noteStyle, NoteStyleEndnote + int(NumberStyle::UpperRoman)}},
        {"ftnstart", {&Reader::noteNumbering, NoteFirstNumber}},
        {"aftnstart", {&Reader::noteNumbering, NoteStyleEndnote + NoteFirstNumber}},
        {"ftnrstcont", {&Reader::noteNumbering, int(NoteRestart::Never)}},
        {"ftnrestart", {&Reader::noteNumbering, int(NoteRestart::EachSection)}},
        {"ftnrstpg", {&Reader::noteNumbering, int(NoteRestart::EachPage)}},
        {"aftnrstcont", {&Reader::noteNumbering, NoteStyleEndnote + int(NoteRestart::Never)}},
        {"aftnrestart", {&Reader::noteNumbering, NoteStyleEndnote + int(NoteRestart::EachSection)}},
    };
    const auto it = table.find(name);
    return it != table.end() ? &it->second : nullptr;
}

ReadResult Reader::run()
{
    // Pasted pictures share the budget with those the document has.
    if (!wholeDocument)
        pictureBudget.bytesLeft -= platform::pictureBudgetUsed(document);
    GroupState root;
    stack.reserve(64);
    stack.push_back(root);
    // The end of the root group is checked before the next token is read, so that
    // the tokenizer stands right after the document's last brace.
    while (!rootClosed) {
        const Token token = tokenizer.next();
        if (token.type == Token::Type::End)
            break;
        if (skippedDepth > 0 || state().destination == Destination::Skip)
            handleSkipped(token);
        else
            handle(token);
    }
    if (!rootClosed)
        damage |= Truncated;
    else if (holdsContent(tokenizer.data().sliced(qMin(tokenizer.position(), tokenizer.data().size()))))
        damage |= TextAfterEnd;
    finish();
    return result();
}

void Reader::handleSkipped(const Token& token)
{
    switch (token.type) {
    case Token::Type::GroupStart:
        if (skippedDepth > 0 || stack.size() >= MaxDepth)
            ++skippedDepth;
        else
            startGroup(token);
        break;
    case Token::Type::GroupEnd:
        if (skippedDepth > 0)
            --skippedDepth;
        else
            endGroup(token);
        break;
    case Token::Type::ControlWord:
        if (token.word == "bin")
            binary(token, 0);
        break;
    default:
        break;
    }
}

void Reader::handle(const Token& token)
{
    switch (token.type) {
    case Token::Type::GroupStart:
        startGroup(token);
        break;
    case Token::Type::GroupEnd:
        endGroup(token);
        break;
    case Token::Type::ControlWord:
        controlWord(token);
        break;
    case Token::Type::ControlSymbol:
        if (token.word == "*") {
            state().starred = true;
        } else if (const auto it = symbolTable().find(std::string_view(token.word.data(), token.word.size()));
                   it != symbolTable().end()) {
            if (skipUnits > 0)
                --skipUnits;
            else
                character(token, it->second);
        }
        break;
    case Token::Type::HexByte:
        if (token.damaged) {
            damage |= BadHex;   // the broken escape is dropped, the text after it stays
        } else if (state().destination == Destination::Picture) {
            pict.addBinary(QByteArray(1, char(token.parameter)));
        } else if (skipUnits > 0) {
            --skipUnits;
        } else {
            const char byte = char(token.parameter);
            text(QByteArrayView(&byte, 1));
        }
        break;
    case Token::Type::Text:
        text(token.word);
        break;
    case Token::Type::End:
        break;
    }
}

void Reader::startGroup(const Token& token)
{
    skipUnits = 0;
    if (stack.size() >= MaxDepth) {
        damage |= TooDeep;
        ++skippedDepth;
        return;
    }
    GroupState next = state();
    next.starred = false;
    next.keepRaw = false;
    next.start = token.offset;
    stack.push_back(next);
}

void Reader::endGroup(const Token& token)
{
    skipUnits = 0;
    if (stack.size() == 1) {
        damage |= Unbalanced;   // a closing brace with no group open
        return;
    }
    if (inPicture && int(stack.size()) == pict.depth)
        finishPicture();
    if (state().destination == Destination::FontTable && stack[stack.size() - 2].destination == Destination::FontTable)
        fonts.commit();
    if (state().destination == Destination::ExactFontSize
        && stack[stack.size() - 2].destination != Destination::ExactFontSize)
        finishExactFontSize();
    // A style's own group ends, not a group inside it (Word puts a {\\*\\pn ...} there).
    if (state().destination == Destination::StyleSheet && stack[stack.size() - 2].destination == Destination::StyleSheet
        && (stack.size() < 3 || stack[stack.size() - 3].destination != Destination::StyleSheet))
        commitStyle();
    endListGroup();
    const ParaProps closing = state().para;
    if (!flows.empty() && stack.size() == flows.back().depth)
        leaveSubDocument();
    const QByteArrayView raw = tokenizer.data().sliced(state().start, token.offset + 1 - state().start);
    if (state().keepRaw && stack[stack.size() - 2].destination == Destination::FieldInstruction)
        fields.addInstructionGroup(state().field, raw);
    else if (state().keepRaw)
        keepVerbatim(raw);
    if (fields.endsWith(state().field, stack.size()))
        endField(raw);
    if (shapeTextDepth && stack.size() == shapeTextDepth)
        finishShapeText();
    if (shapeDepth && stack.size() == shapeDepth)
        shapeDepth = 0;
    if (fallbackDepth && stack.size() == fallbackDepth) {
        fallbackDepth = 0;
        undrawnPicture.reset();
    }
    stack.pop_back();
    // The root group closes here; anything after it is not part of the document. What
    // it said of paragraphs holds for the last one, which no \par ended.
    if (stack.size() == 1) {
        rootClosed = true;
        state().para = closing;
    }
}

void Reader::controlWord(const Token& token)
{
    const std::string_view name(token.word.data(), token.word.size());
    const auto& table = wordTable();
    const auto it = table.find(name);
    if (skipUnits > 0 && name != "bin") {
        --skipUnits;
        return;
    }
    if (inPicture && int(stack.size()) == pict.depth && name != "bin" && name != "pict")
        pict.keepWord(token);
    if (state().destination == Destination::Text)
        state().chr.stated.read(name, token);
    const WordEntry* entry = it != table.end() ? &it->second : partsWord(name);
    if (!entry) {
        if (definitionBeingRead().handle(name, token.hasParameter, token.parameter))
            return;
        if (state().destination == Destination::LegacyList) {
            listTable.legacyWord(name, token);
            return;
        }
        if (readParagraphWord(state().para.extras, name, token) || readCharacterWord(state().chr.look, name, token)
            || pageSetup.read(name, token) || (readsSections() && sections.read(name, token)))
            return;
        if (state().starred) {
            state().destination = Destination::Skip;
            state().keepRaw = mayKeepVerbatim(name);
        }
        return;
    }
    state().starred = false;
    (this->*(entry->handler))(token, entry->argument);
}

void Reader::destination(const Token& token, int which)
{
    if (which == DestSkip && wholeDocument)
        if (const auto lost = unkeptPart(token.word))
            parts.noteUnkept(*lost);
    static constexpr Destination map[] = {Destination::FontTable, Destination::ColorTable, Destination::Skip,
                                          Destination::FieldInstruction, Destination::UnicodeAlternative,
                                          Destination::Text, Destination::ExactFontSize, Destination::StyleSheet};
    if (state().destination == Destination::Picture)
        return;
    // The Unicode form of a document information text is information too, not body text.
    if (which == DestText && std::any_of(stack.cbegin(), stack.cend(),
                                         [](const GroupState& group) { return group.destination == Destination::Info; })) {
        state().destination = Destination::Info;
        return;
    }
    state().destination = map[which];
    if (state().destination == Destination::ExactFontSize)
        exactSizeText.clear();
}

void Reader::field(const Token&, int)
{
    // A field inside an instruction is part of that instruction, written back as read.
    if (state().destination == Destination::FieldInstruction) {
        state().destination = Destination::Skip;
        state().keepRaw = true;
        return;
    }
    state().field = fields.begin(stack.size());
}

void Reader::fieldModifier(const Token& token, int)
{
    fields.addModifier(state().field, stack.size(), token.word);
}

void Reader::fieldResult(const Token&, int)
{
    if (state().destination == Destination::FieldInstruction) {   // damage: part of the instruction
        state().destination = Destination::Skip;
        state().keepRaw = true;
        return;
    }
    state().destination = Destination::Text;
    const int index = state().field;
    if (index < 0 || state().chr.fieldChain.contains(index))
        return;
    fields.settle(index, *cursor.document());
    if (state().chr.fieldChain.size() < MaxFieldDepth)
        state().chr.fieldChain.append(index);
    else
        fields.markResult({index});   // its text is the result of the field around it, and is not kept twice
}

void Reader::keptDestination(const Token&, int)
{
    state().destination = Destination::Skip;
    state().keepRaw = mayKeepVerbatim();
}

// A field whose result left nothing in the document (an index entry, an empty form
// box, a field with no result) is kept whole before the text that follows it.
void Reader::endField(QByteArrayView raw)
{
    flushText();   // the result's last words
    const int index = state().field;
    if (!fields.hadResult(index) && stack[stack.size() - 2].destination == Destination::Text && !inPicture) {
        if (const QString drawn = platform::drawnResult(fields.settle(index, *cursor.document())); !drawn.isEmpty()) {
            // A check box shows its box, which the writer leaves out again.
            state().chr.fieldChain.append(index);
            state().destination = Destination::Text;
            for (const QChar c : drawn)
                appendChar(c);
            flushText();
        } else {
            keepVerbatim(raw);
        }
    }
    if (fields.end(index))
        cacheValid = false;
}

void Reader::picture(const Token&, int)
{
    if (inPicture)
        return;
    flushText();
    pict = PictureData();
    pict.depth = int(stack.size());
    inPicture = true;
    state().destination = Destination::Picture;
}

void Reader::pictureKind(const Token&, int kind)
{
    if (inPicture)
        pict.kind = PictureData::Kind(kind);
}

void Reader::pictureSize(const Token& token, int which)
{
    if (!inPicture)
        return;
    int* fields[] = {&pict.picw,   &pict.pich,   &pict.goalw,        &pict.goalh,
                     &pict.scalex, &pict.scaley, &pict.bitsPerPixel, &pict.rowBytes};
    *fields[which] = token.parameter;
}

void Reader::codePageWord(const Token&, int codePage) { ansiPage = codePage; }

void Reader::font(const Token& token, int)
{
    if (state().destination == Destination::FontTable)
        fonts.select(token.parameter);
    else
        state().chr.font = token.parameter;
}

void Reader::fontCharset(const Token& token, int)
{
    if (state().destination == Destination::FontTable)
        fonts.setCharset(token.parameter);
}

void Reader::fontCodePage(const Token& token, int)
{
    if (state().destination == Destination::FontTable)
        fonts.setCodePage(token.parameter);
}

void Reader::colorComponent(const Token& token, int which)
{
    if (state().destination == Destination::ColorTable)
        colors.setComponent(char(which), token.parameter);
}

void Reader::toggle(const Token& token, int which)
{
    const bool on = !token.hasParameter || token.parameter != 0;
    CharProps& chr = state().chr;
    bool* flags[] = {&chr.bold, &chr.italic, &chr.underline, &chr.strike, &chr.hidden};
    *flags[which] = on;
}

void Reader::colorIndex(const Token& token, int which)
{
    (which == ColorForeground ? state().chr.foreground : state().chr.background) = token.parameter;
}

void Reader::vertical(const Token& token, int which)
{
    // \up0 and \dn0 mean no shift.
    state().chr.vertical = token.hasParameter && token.parameter == 0 ? 0 : which;
}

void Reader::plain(const Token&, int)
{
    QList<int> fieldChain = std::move(state().chr.fieldChain);
    state().chr = CharProps();
    state().chr.font = defaultFontId;
    state().chr.fieldChain = std::move(fieldChain);
}

void Reader::paragraphDefaults(const Token&, int)
{
    ParaProps fresh;
    fresh.extras = freshParagraphExtras(state().para.extras);
    state().para = fresh;
}

void Reader::paragraphLength(const Token& token, int which)
{
    ParaProps& para = state().para;
    int* lengths[] = {&para.left, &para.right, &para.first, &para.before, &para.after, &para.lineSpacing};
    *lengths[which] = clampLength(token.parameter);
}

void Reader::character(const Token&, int code)
{
    if (state().destination == Destination::Text)
        appendChar(QChar(char16_t(code)));
    else if (state().destination == Destination::LevelText)
        listTable.addLevelText(QChar(char16_t(code)));
    else if (state().destination == Destination::LegacyBefore || state().destination == Destination::LegacyAfter)
        listTable.addLegacyText(state().destination == Destination::LegacyBefore, QChar(char16_t(code)));
    else if (state().destination == Destination::FieldInstruction)
        appendToInstruction(QChar(char16_t(code)));
}

void Reader::appendToInstruction(const QString& text)
{
    fields.addInstruction(state().field, text);
}

void Reader::unicode(const Token& token, int)
{
    // Values above 32767 are written as negative numbers.
    const int code = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
    if (code >= 0 && code <= 0xFFFF)
        character(token, code);
    skipUnits = state().unicodeSkip;
}

void Reader::text(QByteArrayView bytes)
{
    if (skipUnits > 0) {
        const qsizetype skipped = qMin<qsizetype>(skipUnits, bytes.size());
        skipUnits -= int(skipped);
        bytes = bytes.sliced(skipped);
        if (bytes.isEmpty())
            return;
    }
    switch (state().destination) {
    case Destination::Text:
        appendBytes(bytes);
        break;
    case Destination::FontTable:
        fonts.addNameBytes(bytes);
        break;
    case Destination::ColorTable:
        colors.addText(bytes);
        break;
    case Destination::Picture:
        pict.addHex(bytes);
        break;
    case Destination::FieldInstruction:
        appendToInstruction(decodeCodePage(codePage(), bytes));
        break;
    case Destination::ExactFontSize:
        if (exactSizeText.size() < 32)
            exactSizeText.append(bytes);
        break;
    case Destination::LevelText:
        listTable.addLevelText(decodeCodePage(codePage(), bytes));
        break;
    case Destination::LegacyBefore:
    case Destination::LegacyAfter:
        listTable.addLegacyText(state().destination == Destination::LegacyBefore, decodeCodePage(codePage(), bytes));
        break;
    case Destination::LegacyList:
    case Destination::ListTable:
        break;
    case Destination::StyleSheet:
        if (definingStyle >= 0 && styleText.size() < 256)
            styleText += decodeCodePage(codePage(), bytes);
        break;
    case Destination::Skip:
    case Destination::UnicodeAlternative:
    case Destination::Info:
    case Destination::Shape:
        break;
    }
}

// The exact size belongs to the text of the group around its destination.
void Reader::finishExactFontSize()
{
    bool ok = false;
    const double points = exactSizeText.trimmed().toDouble(&ok);
    if (ok && points > 0 && points <= MaxHalfPoints / 2.0)
        stack[stack.size() - 2].chr.exactPoints = points;
}

int Reader::codePage() const
{
    const FontEntry* entry = fonts.find(stack.back().chr.font);
    return entry && entry->codePage ? entry->codePage : ansiPage;
}

void Reader::beforeContent()
{
    if (!keptPending.isEmpty() || !keptHidden.isEmpty()) {
        flushText();   // the text before the piece is not the text it goes with
        attachKept();
    }
    const CharProps& chr = state().chr;
    if (hasPending && !(chr == pendingProps)) {
        // A two-byte character may be split by a group ("\\'82{\\b\\'a0}"); its
        // first byte waits for the second, as Word reads it.
        QByteArray lead;
        if (endsInLeadByte(pendingPage, pendingBytes)) {
            lead = pendingBytes.right(1);
            pendingBytes.chop(1);
        }
        flushText();
        heldLead = lead;
        heldPage = pendingPage;
    }
    if (!hasPending) {
        settleTable(state().para.tableDepth);
        // A marker that opened a table cell stands at the start of the cell's paragraph.
        if (listTextDepth != 0 && listTextStart < cursor.block().position())
            listTextStart = cursor.position();
        pendingProps = chr;
        hasPending = true;
    }
    if (!flows.empty())
        partTextPara = state().para;
    paragraphJustEnded = false;
}

void Reader::appendBytes(QByteArrayView bytes)
{
    if (state().chr.hidden) {
        keptHidden += decodeCodePage(codePage(), bytes);
        return;
    }
    beforeContent();
    const int page = codePage();
    if (!heldLead.isEmpty() && page == heldPage && pendingBytes.isEmpty())
        pendingBytes = std::exchange(heldLead, QByteArray());
    releaseHeldLead();
    if (!pendingBytes.isEmpty() && page != pendingPage)
        flushBytes();
    pendingPage = page;
    pendingBytes.append(bytes);
}

void Reader::appendChar(QChar c)
{
    if (state().chr.hidden) {
        keptHidden += c;
        return;
    }
    beforeContent();
    releaseHeldLead();
    flushBytes();
    pendingText.append(c);
}

void Reader::flushBytes()
{
    if (pendingBytes.isEmpty())
        return;
    pendingText.append(decodeCodePage(pendingPage, pendingBytes));
    pendingBytes.clear();
}

// A first byte whose second never came is a character of its own.
void Reader::releaseHeldLead()
{
    if (heldLead.isEmpty())
        return;
    const QByteArray lead = std::exchange(heldLead, QByteArray());
    if (!hasPending) {
        pendingProps = state().chr;
        hasPending = true;
    }
    flushBytes();
    pendingText.append(decodeCodePage(heldPage, lead));
}

void Reader::flushText()
{
    releaseHeldLead();
    flushBytes();
    if (!hasPending)
        return;
    hasPending = false;
    if (!pendingText.isEmpty()) {
        fields.markResult(pendingProps.fieldChain);
        cursor.insertText(pendingText, charFormat(pendingProps));
        if (!pendingProps.kept.isEmpty())
            for (GroupState& group : stack)   // the piece goes with this text only
                group.chr.kept.clear();
    }
    pendingText.clear();
}

// Text that names no font, in a file that names no default font either, is in the
// font Word and LibreOffice take then. (A font the table lacks is the system's.)
const QString DefaultFontFamily = QStringLiteral("Times New Roman");

QTextCharFormat Reader::charFormat(const CharProps& props)
{
    if (cacheValid && props == cachedProps)
        return cachedFormat;
    QTextCharFormat format;
    const FontEntry* entry = fonts.find(props.font);
    if (!entry)
        entry = fonts.find(defaultFontId);
    if (entry && !entry->name.isEmpty())
        format.setFontFamilies({entry->name});
    else if (props.font < 0 && defaultFontId < 0)
        format.setFontFamilies({DefaultFontFamily});
    format.setFontPointSize(exactSizeFits(props.exactPoints, props.halfPoints) ? props.exactPoints
                                                                              : props.halfPoints / 2.0);
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (const QColor color = colors.at(props.foreground); props.foreground > 0 && color.isValid())
        format.setForeground(color);
    if (const QColor color = colors.at(props.background); props.background > 0 && color.isValid())
        format.setBackground(color);
    if (props.vertical == 1)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (props.vertical == 2)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    applyCharacterExtras(format, props.look, props.halfPoints);
    if (const auto it = characterStyles.find(props.characterStyle); it != characterStyles.end())
        format.setProperty(CharacterStyleProperty, it->second.name);
    if (!props.kept.isEmpty())
        format.setProperty(platform::KeptRtfProperty, props.kept);
    if (!props.fieldChain.isEmpty())
        fields.apply(format, props.fieldChain);
    cachedProps = props;
    cachedFormat = format;
    cacheValid = true;
    return format;
}

QTextBlockFormat Reader::blockFormat(const ParaProps& props) const
{
    static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    QTextBlockFormat format;
    format.setAlignment(alignments[props.align]);
    if (props.align == 0 && props.alignmentStated)
        format.setProperty(LeftStatedProperty, true);
    format.setLeftMargin(twipsToDoc(props.left));
    format.setRightMargin(twipsToDoc(props.right));
    format.setTextIndent(twipsToDoc(props.first));
    format.setTopMargin(twipsToDoc(props.before));
    format.setBottomMargin(twipsToDoc(props.after));
    if (props.lineSpacing != 0) {
        if (props.lineMultiple)
            format.setLineHeight(qBound(10, props.lineSpacing, 24000) * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (props.lineSpacing > 0)
            format.setLineHeight(twipsToDoc(props.lineSpacing), QTextBlockFormat::MinimumHeight);
        else
            format.setLineHeight(twipsToDoc(-double(props.lineSpacing)), QTextBlockFormat::FixedHeight);
    }
    if (props.pageBreakBefore || blockPageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    ParagraphExtras extras = props.extras;
    applyDocumentWidowControl(extras, documentWidowControl);
    applyParagraphExtras(format, extras, props.left, props.first, [this](int index) { return colors.at(index); });
    // Word places a whole table by the frame words on its cells' paragraphs; Penmark
    // keeps the table in the flow, and its cells' paragraphs are no frames of their own.
    if (props.tableDepth > 0)
        format.clearProperty(FramePlacementProperty);
    if (const auto it = paragraphStyles.find(props.style); it != paragraphStyles.end())
        format.setProperty(ParagraphStyleProperty, it->second.name);
    return format;
}

void Reader::finishBlock()
{
    QTextBlockFormat format = blockFormat(state().para);
    if (const unsigned stated = state().chr.stated.bits())
        format.setProperty(MarkDefaultsProperty, int(stated));
    applyParagraphDirection(format, state().para.extras.rightToLeft, cursor.block().text());
    if (sectionToMark > 0 && flows.empty()) {
        format.setProperty(platform::SectionProperty, sectionToMark);
        sectionToMark = 0;
    }
    cursor.setBlockFormat(format);
    makeListItem();
    blockPageBreak = false;
    sectionStarting = false;
}

void Reader::paragraph(const Token&, int)
{
    if (state().destination != Destination::Text)
        return;
    // A paragraph hidden up to its mark is not shown, as word processors hide it; it is kept with the hidden text.
    if (state().chr.hidden && !hasPending && cursor.block().length() == 1 && tables.empty()
        && state().para.tableDepth == 0) {
        keptHidden += QChar(QChar::ParagraphSeparator);
        return;
    }
    flushText();
    settleTable(state().para.tableDepth);
    // An empty paragraph is as tall as its mark's font.
    if (cursor.block().length() == 1)
        cursor.setBlockCharFormat(charFormat(state().chr));
    keepAtParagraphEnd();
    finishBlock();
    cursor.insertBlock(QTextBlockFormat(), charFormat(state().chr));
    paragraphJustEnded = true;
}

void Reader::section(const Token& token, int)
{
    if (state().destination != Destination::Text)
        return;
    paragraph(token, 0);
    pageSetup.sectionEnded();
    // A new section starts on a new page unless its \sbk word says otherwise.
    blockPageBreak = sectionStarting = true;
    if (readsSections()) {
        sections.startNext();
        sectionToMark = sections.current();
    }
}

void Reader::style(const Token& token, int character)
{
    if (state().destination == Destination::StyleSheet) {
        definingStyle = token.parameter;
        definingCharacterStyle = character != 0;
        return;
    }
    const auto& styles = character ? characterStyles : paragraphStyles;
    const auto it = styles.find(token.parameter);
    if (it == styles.end())
        return;
    // A style gives its formats; the words after it add to them.
    QList<int> fieldChain = std::move(state().chr.fieldChain);
    state().chr = it->second.chr;
    state().chr.fieldChain = std::move(fieldChain);
    if (character) {
        state().chr.characterStyle = token.parameter;
        return;
    }
    // Some writers name the style after the paragraph's own words: those stay.
    ParaProps& para = state().para;
    ParaProps fresh;
    fresh.tableDepth = para.tableDepth;
    fresh.extras = freshParagraphExtras(para.extras);
    fresh.alignmentStated = para.alignmentStated;
    if (para == fresh) {
        para = it->second.para;
        para.tableDepth = fresh.tableDepth;
        para.alignmentStated = para.alignmentStated || fresh.alignmentStated;
        para.extras = styleParagraphExtras(it->second.para.extras, fresh.extras);
    }
    para.style = token.parameter;
}

void Reader::listWord(const Token& token, int which)
{
    const int depth = int(stack.size());
    const bool inTable = state().destination == Destination::ListTable;
    switch (which) {
    case ListStart:
        if (token.word != "list") {
            state().destination = Destination::ListTable;
        } else if (inTable) {
            listTable.startList();
            listDepth = depth;
        }
        break;
    case ListId:
        if (inTable && overrideDepth == depth)
            listTable.overrideListId(token.parameter);
        else if (inTable)
            listTable.listId(token.parameter);
        break;
    case ListLevelStart:
        if (inTable) {
            listTable.startLevel();
            levelDepth = depth;
        }
        break;
    case ListLevelText:
        if (inTable)
            state().destination = Destination::LevelText;
        break;
    case ListOverride:
        if (inTable) {
            listTable.startOverride();
            overrideDepth = depth;
        }
        break;
    case ListNumber:
        if (inTable && overrideDepth == depth)
            listTable.overrideNumber(token.parameter);
        else if (state().destination == Destination::Text)
            state().para.list = token.parameter;
        break;
    case ListLevelNumber:
        if (state().destination == Destination::Text)
            state().para.listLevel = token.parameter;
        break;
    case ListLevelWord:
        if (inTable)
            listTable.levelWord(std::string_view(token.word.data(), token.word.size()), token);
        break;
    case LegacyStart:
        if (state().destination == Destination::Text) {
            state().destination = Destination::LegacyList;
            listTable.startLegacy();
            legacyDepth = depth;
        }
        break;
    case LegacyBeforeText:
    case LegacyAfterText:
        if (state().destination == Destination::LegacyList)
            state().destination = which == LegacyBeforeText ? Destination::LegacyBefore : Destination::LegacyAfter;
        break;
    }
}

// Called as each group ends: the list table's groups hand over what they gathered.
void Reader::endListGroup()
{
    const int depth = int(stack.size());
    if (depth == legacyDepth) {
        // The paragraph the \\pn group describes becomes an item of its list.
        ParaProps& paragraph = stack[stack.size() - 2].para;
        paragraph.list = listTable.endLegacy();
        paragraph.listLevel = 0;
        legacyDepth = 0;
    } else if (depth == levelDepth) {
        listTable.endLevel(state().para.left, state().para.first);
        levelDepth = 0;
    } else if (depth == listDepth) {
        listTable.endList();
        listDepth = 0;
    } else if (depth == overrideDepth) {
        overrideDepth = 0;
    } else if (depth == listTextDepth) {
        flushText();
        listTextEnd = cursor.position();
        listTextDepth = 0;
    }
}

void Reader::listText(const Token&, int)
{
    if (state().destination != Destination::Text)
        return;
    flushText();
    listTextStart = cursor.position();
    listTextEnd = -1;
    listTextDepth = int(stack.size());
}

// A paragraph of a known list becomes an item of a QTextList, which draws its
// number; the \\listtext that stood for it goes.
void Reader::makeListItem()
{
    const ParaProps& para = state().para;
    const ListLevel* level = para.list > 0 ? listTable.find(para.list, para.listLevel) : nullptr;
    if (!level) {
        listTextStart = listTextEnd = -1;
        return;
    }
    int markerLength = markerAtParagraphStart();
    // Qt's lists show their own number only: "1.2." is written out as the file would.
    // An empty paragraph, as the end of a file leaves one in a list, gets no number of its own.
    const QString counted = listTable.countItem(para.list, para.listLevel);
    if (markerLength == 0 && !counted.isEmpty() && cursor.block().length() > 1) {
        QTextCursor start(cursor.block());
        QTextCursor look = start;
        look.movePosition(QTextCursor::NextCharacter);
        const QTextCharFormat format = look.charFormat();
        start.insertText(counted + QLatin1Char('\t'), format);
        markerLength = int(counted.size()) + 1;
    }
    const bool hasMarkerText = markerLength > 0;
    listTextStart = listTextEnd = -1;
    const qint64 key = qint64(para.list) * 16 + para.listLevel;
    QPointer<QTextList>& list = textLists[key];
    // The list knows which of the file's lists and levels it is, to be written back as one.
    QTextListFormat fileFormat = listFormat(*level);
    fileFormat.setProperty(ListFileListProperty, para.list);
    fileFormat.setProperty(ListLevelProperty, para.listLevel);
    const bool listGoesOn = list && list->count() > 0;
    if (hasMarkerText) {
        // The file's own marker, in its fonts and with its tab, stays as it shows in
        // Word and LibreOffice; the list draws none over it.
        QTextBlockFormat format = cursor.blockFormat();
        format.setProperty(ListMarkerLengthProperty, markerLength);
        cursor.setBlockFormat(format);
        if (listGoesOn)
            list->add(cursor.block());
        else
            list = cursor.createList(markerlessFormat(fileFormat));
        return;
    }
    // The list draws its marker left of the text: the text starts at the indent.
    QTextBlockFormat format = cursor.blockFormat();
    const double firstIndent = format.textIndent();
    format.setProperty(ListFirstIndentProperty, firstIndent);
    format.setTextIndent(0);
    // Tab stops count from the first line's start, which moves by the indent.
    QList<QTextOption::Tab> tabs = format.tabPositions();
    for (QTextOption::Tab& tab : tabs)
        tab.position += firstIndent;
    format.setTabPositions(tabs);
    cursor.setBlockFormat(format);
    if (listGoesOn)
        list->add(cursor.block());
    else
        list = cursor.createList(fileFormat);
}

// The length of the item's own marker, its \\listtext, at the paragraph's start. Some
// writers put blanks before it: the marker moves before them, where Word shows the
// number. A \\listtext after the item's text is no marker: the list draws its own.
int Reader::markerAtParagraphStart()
{
    const int blockStart = cursor.block().position();
    if (listTextEnd <= listTextStart || listTextStart < blockStart)
        return 0;
    if (listTextStart == blockStart)
        return listTextEnd - listTextStart;
    QTextCursor before(cursor.document());
    before.setPosition(blockStart);
    before.setPosition(listTextStart, QTextCursor::KeepAnchor);
    QTextCursor marker(cursor.document());
    marker.setPosition(listTextStart);
    marker.setPosition(listTextEnd, QTextCursor::KeepAnchor);
    const QTextDocumentFragment moved = marker.selection();
    marker.removeSelectedText();
    if (!before.selectedText().trimmed().isEmpty())
        return 0;
    QTextCursor start(cursor.document());
    start.setPosition(blockStart);
    start.insertFragment(moved);
    return listTextEnd - listTextStart;
}

void Reader::keepStyleDefinitions()
{
    QList<StyleDefinition> definitions;
    for (const auto* styles : {&paragraphStyles, &characterStyles}) {
        std::vector<int> numbers;
        for (const auto& entry : *styles)
            numbers.push_back(entry.first);
        std::sort(numbers.begin(), numbers.end());   // in the file's order of numbers, whatever the hashing
        for (const int number : numbers) {
            const StyleEntry& style = styles->at(number);
            definitions.append({style.name, styles == &characterStyles, blockFormat(style.para), charFormat(style.chr)});
        }
    }
    setStyleDefinitions(document, definitions);
}

void Reader::commitStyle()
{
    if (definingStyle >= 0) {
        const QString name = styleName(styleText);
        if (!name.isEmpty())
            (definingCharacterStyle ? characterStyles : paragraphStyles)[definingStyle] = {name, state().para, state().chr};
    }
    definingStyle = -1;
    styleText.clear();
}

void Reader::sectionBreak(const Token& token, int newPage)
{
    if (readsSections())
        sections.read(std::string_view(token.word.data(), token.word.size()), token);
    if (sectionStarting)
        blockPageBreak = newPage != 0;
}

void Reader::pageBreak(const Token& token, int)
{
    if (state().destination != Destination::Text)
        return;
    flushText();
    if (cursor.block().length() > 1 || cursor.currentTable())
        paragraph(token, 0);
    blockPageBreak = true;
}

// Text at a depth first moves on the first table around it whose cell or row has
// ended (the tables inside that cell are then done), then leaves or opens tables
// until it stands at its own depth.
void Reader::settleTable(int depth)
{
    for (size_t i = 0; i < tables.size() && int(i) < depth; ++i) {
        if (tables[i].cellEnded || tables[i].rowEnded) {
            while (tables.size() > i + 1)
                leaveTable();
            moveOn(tables[i]);
            break;
        }
    }
    while (int(tables.size()) > depth)
        leaveTable();
    while (int(tables.size()) < depth)
        enterTable();
}

// Whether the block stands in the table (of this document): the block right before
// a paragraph is in a table only when that table was the last one read there.
bool Reader::holds(const QTextTable* table, const QTextBlock& block, const QTextDocument* document)
{
    return table && table->document() == document && block.position() >= table->firstPosition()
           && block.position() <= table->lastPosition();
}

// The empty paragraph Qt keeps before a table that opens the document or a cell.
void Reader::markTableLead(const QTextTable* table)
{
    QTextCursor before(cursor.document());
    before.setPosition(table->firstPosition() - 1);
    QTextBlockFormat lead;
    lead.setProperty(TableLeadBlockProperty, true);
    before.mergeBlockFormat(lead);
}

void Reader::enterTable()
{
    // In the document a table itself ends the paragraph before it, so the
    // empty paragraph the last \par opened is not kept (in a cell as well).
    const QTextBlock previous = cursor.block().previous();
    QTextTable* here = tables.empty() ? nullptr : tables.back().table;
    const QTextTable* lastTable = here ? tables.back().lastInner : lastOuterTable;
    const bool previousInSameFlow = previous.isValid() && !holds(lastTable, previous, cursor.document())
                                    && (!here || here->cellAt(previous.position()) == here->cellAt(cursor.position()));
    const bool opensFlow = !previousInSameFlow && cursor.block().length() == 1;
    if (paragraphJustEnded && cursor.block().length() == 1 && previousInSameFlow) {
        // The paragraph that stays keeps its own format: a page or section break before the table.
        const QTextBlockFormat kept = previous.blockFormat();
        cursor.deletePreviousChar();
        cursor.setBlockFormat(kept);
    } else
        finishBlock();
    // A nested table's rows are defined after their cells; the outermost table's may be too.
    const RowDefinition definition = tables.empty() ? definitionOfComingRow() : RowDefinition();
    TableLevel& level = tables.emplace_back();
    level.table = cursor.insertTable(1, TableBuilder::columnsFor(definition), tableFormatFor(definition));
    if (opensFlow)
        markTableLead(level.table);
    level.builder.emplace(level.table, definition);
    if (tables.size() == 1)
        level.expectedRows = rowsAhead(tokenizer.data().sliced(tokenizer.position())) + 1;
    level.builder->beginRow(0, definition);
    cursor = level.builder->enterCell(0);
}

RowDefinition Reader::definitionOfComingRow()
{
    // Text inside a nested table's properties (some writers put the inner cells there)
    // is no place to look for the outer row's own words.
    if (state().nestedTableProperties)
        return rowDefinition.definition();
    return rowDefinitionAhead(tokenizer.data().sliced(tokenizer.position()), rowDefinition.definition());
}

void Reader::moveOn(TableLevel& level)
{
    level.lastInner = nullptr;   // a table read in the cell before is no neighbour of the next
    if (level.cellEnded) {
        level.cellEnded = false;
        cursor = level.builder->enterCell(++level.cell);
        return;
    }
    // Rows are added in batches: as many as the table was counted to have,
    // then, past the count, in growing batches whose unused rows go at the end.
    if (level.row + 1 >= level.table->rows())
        level.table->appendRows(level.expectedRows > level.table->rows() ? level.expectedRows - level.table->rows()
                                                                         : qBound(1, level.table->rows(), 4096));
    ++level.row;
    level.cell = 0;
    level.rowEnded = false;
    level.builder->beginRow(level.row, &level == &tables.front() ? definitionOfComingRow() : nestedRowDefinition.definition());
    cursor = level.builder->enterCell(0);
}

void Reader::leaveTable()
{
    TableLevel& level = tables.back();
    if (level.table->rows() > level.row + 1)
        level.table->removeRows(level.row + 1, level.table->rows() - level.row - 1);
    level.builder->finishTable();
    cursor.setPosition(level.table->lastPosition() + 1);
    QTextTable* left = level.table;
    tables.pop_back();
    (tables.empty() ? lastOuterTable : tables.back().lastInner) = left;
}

// \cell ends a cell of the outermost table, \nestcell one of a table inside it.
void Reader::cell(const Token&, int nested)
{
    if (state().destination != Destination::Text)
        return;
    flushText();
    settleTable(nested ? qBound(2, state().para.tableDepth, MaxTableDepth) : 1);
    finishBlock();
    tables.back().cellEnded = true;
    paragraphJustEnded = false;
}

void Reader::row(const Token&, int nested)
{
    if (state().destination != Destination::Text || tables.size() < (nested ? 2u : 1u))
        return;
    flushText();
    if (!nested) {
        while (tables.size() > 1)
            leaveTable();
    }
    // Word states the row's paragraph again before \row: the last cell, ended, keeps its own.
    TableLevel& level = tables.back();
    if (!level.cellEnded)
        finishBlock();
    level.builder->finishRow((nested ? nestedRowDefinition : rowDefinition).definition(), colors);
    level.rowEnded = true;
    level.cellEnded = false;
}

void Reader::binary(const Token& token, int)
{
    const qint64 length = token.hasParameter ? token.parameter : 0;
    const QByteArrayView bytes = tokenizer.readBinary(length);
    if (bytes.size() < length)
        damage |= BinaryPastEnd;
    if (skippedDepth == 0 && inPicture && state().destination == Destination::Picture)
        pict.addBinary(bytes);
}

void Reader::finishPicture()
{
    inPicture = false;
    if (pict.badHex)
        damage |= BadHex;
    if (drawFallback())
        return;
    undrawnPicture.reset();
    const QSizeF size = pict.displaySize();
    std::optional<QTextImageFormat> format;
    if (pict.kind == PictureData::Kind::Png || pict.kind == PictureData::Kind::Jpeg) {
        platform::PictureFailure error = platform::PictureFailure::None;
        const QByteArray stated = pict.kind == PictureData::Kind::Png ? "png" : "jpeg";
        const bool ownSize = pict.showsAtOwnSize();
        format = platform::storePictureAs(*cursor.document(), pict.bytes, stated, ownSize ? QSizeF() : size,
                                          pictureBudget, &error);
        if (format && ownSize) {
            const QSizeF shown = pict.scaled({format->width(), format->height()});
            format->setWidth(shown.width());
            format->setHeight(shown.height());
        }
        if (!format && !pictureBudget.exceeded) {
            damage |= BadPicture;
            pictureFailure = error;
        }
    }
    // Only the picture's own words and data are kept: text or a field in its group is in the document already.
    if (!format) {
        format = platform::storePlaceholder(*cursor.document(), pict.ownGroup(), size);
        if (pict.kind == PictureData::Kind::Metafile && !platform::drawMetafileInto(*cursor.document(), *format, pict.bytes))
            undrawnPicture = format;   // a \nonshppict after it may hold a metafile Penmark can draw
        if (pict.kind == PictureData::Kind::Bitmap)
            platform::drawBitmapInto(*cursor.document(), *format, pict.bytes);
        if (pict.kind == PictureData::Kind::DeviceBitmap)
            platform::drawBitmapInto(*cursor.document(), *format,
                                     platform::dibOfDeviceBitmap(pict.bytes, pict.picw, pict.pich, pict.bitsPerPixel, pict.rowBytes));
    }
    stack.back().destination = Destination::Skip;
    GroupState& outer = stack[stack.size() - 2];
    if (outer.destination != Destination::Text)
        return;
    const Destination saved = stack.back().destination;
    stack.back().destination = Destination::Text;
    stack.back().chr = outer.chr;
    beforeContent();
    flushText();
    if (!outer.chr.fieldChain.isEmpty()) {   // a field's result may be a picture
        fields.apply(*format, outer.chr.fieldChain);
        fields.markResult(outer.chr.fieldChain);
    }
    cursor.insertImage(*format);
    stack.back().destination = saved;
    pict.bytes.clear();
}

void Reader::finish()
{
    while (!flows.empty())   // a file cut off inside a header or a note
        leaveSubDocument();
    // The document's final paragraph mark is the end of the document, not a new
    // empty paragraph; a selection keeps every mark it had.
    closeFlow(wholeDocument);
    if (!parts.notes().isEmpty())
        platform::renumberNoteMarks(document, parts);
    if (wholeDocument) {
        const std::optional<PageSetup> page = pageSetup.result();
        boxFramedParagraphs(document, page && page->marginLeft ? *page->marginLeft : DefaultMarginLeftTwips);
    }
}

void Reader::closeFlow(bool dropFinalMark)
{
    flushText();
    keepAtParagraphEnd();
    finishBlock();
    if (wholeDocument) {
        setDefaultTabTwips(document, defaultTabTwips);
        keepStyleDefinitions();
    }
    while (!tables.empty())
        leaveTable();
    if (dropFinalMark && paragraphJustEnded && cursor.block().length() == 1 && cursor.block().previous().isValid()) {
        QTextCursor previous(cursor.block().previous());
        if (!previous.currentTable())
            cursor.deletePreviousChar();
    }
}

ReadResult Reader::result() const
{
    ReadResult result;
    result.notes.rtfDamage = damage;
    if (damage.testFlag(BadPicture))
        result.notes.brokenPicture = pictureFailure;
    result.notes.pictureBudgetExceeded = pictureBudget.exceeded;
    result.damaged = result.notes.damaged();
    result.page = pageSetup.result();
    return result;
}


// Headers, footers and notes. Their text goes through the same cursor as the
// body's, moved into the part's own document until the part's group ends.

void Reader::enterSubDocument(QTextDocument& target, int noteIndex)
{
    flushText();
    // The row definitions' border pointers point into themselves: let go before they move.
    rowDefinition.releaseBorder();
    nestedRowDefinition.releaseBorder();
    flows.push_back({cursor, std::move(tables), std::move(rowDefinition), std::move(nestedRowDefinition),
                     paragraphJustEnded, blockPageBreak, stack.size(), noteIndex});
    cursor = QTextCursor(&target);
    tables.clear();
    rowDefinition.reset();
    nestedRowDefinition.reset();
    paragraphJustEnded = blockPageBreak = false;
    partTextPara.reset();
    // A part starts its own paragraphs: a note in a table cell is not itself in the table.
    state().para = ParaProps();
    state().destination = Destination::Text;
}

void Reader::leaveSubDocument()
{
    // A part's last paragraph, which no \par ends, has the properties its text was written with.
    if (!paragraphJustEnded && partTextPara)
        state().para = *partTextPara;
    partTextPara.reset();
    closeFlow(true);
    SavedFlow& saved = flows.back();
    if (saved.note <= FirstInfoFlow)
        *infoField(parts.info, FirstInfoFlow - saved.note) = infoScratch.toPlainText().left(MaxInfoText);
    else if (saved.note >= 0)
        dropOwnMark(*parts.note(saved.note).text);
    const int endedNote = saved.note;
    cursor = saved.cursor;
    tables = std::move(saved.tables);
    rowDefinition = std::move(saved.rowDefinition);
    nestedRowDefinition = std::move(saved.nestedRowDefinition);
    rowDefinition.releaseBorder();
    nestedRowDefinition.releaseBorder();
    paragraphJustEnded = saved.paragraphJustEnded;
    blockPageBreak = saved.blockPageBreak;
    flows.pop_back();
    if (endedNote >= 0 && numberedMark) {
        const platform::Note& note = parts.note(endedNote);
        const int number = ++noteCounts[note.endnote];
        cursor.insertText(platform::formatNumber(number, note.endnote ? parts.endnoteStyle : parts.footnoteStyle),
                          *numberedMark);
        numberedMark.reset();
    }
}

void Reader::headerFooter(const Token&, int which)
{
    const auto band = platform::Band(which / 4);
    const auto kind = platform::PageKind(which % 4);
    // Each header is a document of its own: a file of nothing but sections must not exhaust memory.
    constexpr int MaxSectionsWithHeaders = 1000;
    // A pasted piece brings no headers.
    if (!readsSections() || state().destination != Destination::Text || sections.current() >= MaxSectionsWithHeaders) {
        if (wholeDocument && state().destination == Destination::Text)
            parts.noteUnkept(flows.empty() ? platform::UnkeptPart::HeadersPastSectionLimit
                                           : platform::UnkeptPart::HeadersInNotes);
        state().destination = Destination::Skip;
        return;
    }
    // The section being read gets it; a second one of the same kind replaces the first, as a later word does.
    QTextDocument& part = parts.makeHeaderFooter(band, kind, sections.current());
    part.clear();
    enterSubDocument(part, -1);
    // A header is a story of its own: its text starts from the document's default
    // character format, not from whatever the body had set when the group opened,
    // as LibreOffice reads it (Word's writers state every format in it anyway).
    plain(Token(), 0);
}

void Reader::noteMark(const Token&, int)
{
    // In the note's own text the number is written again by the writer.
    if (state().destination != Destination::Text || !flows.empty())
        return;
    flushText();
    notePending = true;
    noteMarkProps = state().chr;
}

void Reader::note(const Token&, int)
{
    // Each note is a document of its own: a file of nothing but notes must not exhaust memory.
    constexpr qsizetype MaxNotes = 20'000;
    if (state().destination != Destination::Text || !flows.empty() || parts.notes().size() >= MaxNotes) {
        if (wholeDocument && state().destination == Destination::Text)
            parts.noteUnkept(parts.notes().size() >= MaxNotes ? platform::UnkeptPart::NotesPastLimit
                                                              : platform::UnkeptPart::NotesInHeadersAndNotes);
        state().destination = Destination::Skip;
        return;
    }
    beforeContent();
    flushText();
    const int index = parts.addNote();
    insertNoteMark(index);
    enterSubDocument(*parts.note(index).text, index);
}

void Reader::insertNoteMark(int noteIndex)
{
    QTextCursor previous = cursor;
    const bool customMark = !notePending && previous.positionInBlock() > 0;
    if (customMark) {
        // The mark is the character written before the note, such as an asterisk.
        // By position, not by moving: a move asks the layout of the whole paragraph.
        previous.setPosition(cursor.position() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(platform::NoteIndexProperty, noteIndex);
        previous.mergeCharFormat(format);
        parts.note(noteIndex).numbered = false;
        ownMark = previous.selectedText();
    } else {
        QTextCharFormat format = charFormat(notePending ? noteMarkProps : state().chr);
        if (!notePending)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        format.setProperty(platform::NoteIndexProperty, noteIndex);
        // Placed when the note ends and it is known whether it is a footnote or an
        // endnote, so that the mark is written once with its number.
        numberedMark = format;
        ownMark.clear();
    }
    notePending = false;
}

void Reader::dropOwnMark(QTextDocument& note)
{
    // Writers repeat a note's own mark at the start of its text, as they write \chftn
    // there for a number; the writer puts it back.
    if (ownMark.isEmpty() || !note.toPlainText().startsWith(ownMark))
        return;
    QTextCursor start(&note);
    start.setPosition(int(ownMark.size()), QTextCursor::KeepAnchor);
    start.removeSelectedText();
}

void Reader::facingPages(const Token& token, int)
{
    if (wholeDocument)
        parts.facingPages = !token.hasParameter || token.parameter != 0;
}

void Reader::pageNumber(const Token&, int)
{
    if (state().destination != Destination::Text)
        return;
    beforeContent();
    flushText();
    QTextCharFormat format = charFormat(state().chr);
    platform::FieldChain chain = platform::fieldsOf(format);
    chain.append({QStringLiteral("PAGE"), {}, {}, platform::nextFieldSerial(*cursor.document())});
    platform::setFields(format, chain);
    cursor.insertText(QStringLiteral("1"), format);
}

void Reader::info(const Token&, int)
{
    state().destination = wholeDocument && flows.empty() ? Destination::Info : Destination::Skip;
}

void Reader::infoText(const Token&, int which)
{
    if (state().destination != Destination::Info)
        return;
    infoScratch.clear();
    enterSubDocument(infoScratch, FirstInfoFlow - which);
}

void Reader::infoDate(const Token&, int which)
{
    if (state().destination != Destination::Info)
        return;
    QDateTime* dates[] = {&parts.info.created, &parts.info.revised, &parts.info.printed};
    infoDateTarget = dates[which];
    std::fill(std::begin(infoDateParts), std::end(infoDateParts), 0);
}

void Reader::infoDatePart(const Token& token, int which)
{
    if (state().destination != Destination::Info || !infoDateTarget)
        return;
    infoDateParts[which] = token.parameter;
    const int* d = infoDateParts;
    *infoDateTarget = QDateTime(QDate(d[0], d[1], d[2]), QTime(d[3], d[4], d[5]));
}

// Pieces Penmark does not show but writes back: an unknown \* destination inside
// the text (bookmarks, comments and the like), and hidden text. Each goes before
// the text that follows it; one that stands before any text of the document is a
// setting of the document as a whole and is not kept.
bool Reader::mayKeepVerbatim(std::string_view word) const
{
    if (stack.size() >= 2 && stack[stack.size() - 2].destination == Destination::FieldInstruction)
        return true;   // a form field's data and the like: part of the instruction
    // A bookmark marks text even where it opens the document.
    const bool marksText = word == "bkmkstart" || word == "bkmkend";
    return stack.size() >= 2 && stack[stack.size() - 2].destination == Destination::Text && !inPicture
           && (marksText || !flows.empty() || hasPending || !cursor.atStart());
}

void Reader::keepVerbatim(QByteArrayView raw)
{
    // Each piece makes a format of its own; a file of nothing but bookmarks stays within memory.
    constexpr qsizetype MaxKept = 1024 * 1024;
    constexpr int MaxPieces = 100'000;
    if (keptPieces >= MaxPieces || keptPending.size() + raw.size() > MaxKept) {
        if (wholeDocument)
            parts.noteUnkept(platform::UnkeptPart::BookmarksCommentsAndHiddenText);
        return;
    }
    ++keptPieces;
    keptPending += raw;
}

// What was kept after a paragraph's last text, such as the end of a bookmark,
// belongs to the paragraph's end: the writer puts it before the paragraph mark.
void Reader::keepAtParagraphEnd()
{
    // A table may still move its cells' paragraphs: there the piece waits for the next text.
    if ((keptPending.isEmpty() && keptHidden.isEmpty()) || !tables.empty())
        return;
    attachKept();
    QTextCharFormat mark;
    mark.setProperty(platform::KeptRtfProperty,
                     cursor.blockCharFormat().property(platform::KeptRtfProperty).toByteArray() + state().chr.kept);
    cursor.mergeBlockCharFormat(mark);
    state().chr.kept.clear();
}

void Reader::attachKept()
{
    if (!keptHidden.isEmpty())
        keptPending += "{\\v " + escapedRtfText(keptHidden) + '}';
    keptHidden.clear();
    state().chr.kept += keptPending;
    keptPending.clear();
}

// Text boxes. The box's text is shown in the flow, in paragraphs of its own where
// the box is anchored; the paragraphs carry the box's RTF so that it is written back
// as a box. Shapes without text keep being read through their \shprslt.

void Reader::shape(const Token&, int)
{
    if (state().destination == Destination::Text && flows.empty() && tables.empty() && !inPicture && !shapeDepth) {
        shapeDepth = stack.size();
        shapeStart = state().start;
        shapeHadText = false;
    }
}

void Reader::shapeInstructions(const Token& token, int)
{
    if (shapeDepth && stack.size() == shapeDepth + 1 && state().destination == Destination::Text) {
        state().destination = Destination::Shape;
        return;
    }
    if (const auto lost = unkeptPart(token.word); lost && wholeDocument)
        parts.noteUnkept(*lost);
    state().destination = Destination::Skip;
}

void Reader::shapeText(const Token&, int)
{
    if (state().destination != Destination::Shape || stack.size() != shapeDepth + 2 || shapeTextDepth) {
        state().destination = Destination::Skip;
        return;
    }
    const QByteArrayView prefix = tokenizer.data().sliced(shapeStart, state().start - shapeStart);
    // The prefix opens the box's group and its instructions' group, and nothing else.
    int open = 0;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (prefix[i] == '\\')
            ++i;
        else
            open += prefix[i] == '{' ? 1 : prefix[i] == '}' ? -1 : 0;
    }
    shapePrefix = open == 2 ? prefix.toByteArray() : QByteArray();
    flushText();
    if (cursor.block().length() > 1) {
        finishBlock();
        cursor.insertBlock(QTextBlockFormat(), charFormat(state().chr));
    }
    state().destination = Destination::Text;
    state().para = ParaProps();
    shapeTextFrom = cursor.position();
    shapeTextDepth = stack.size();
    shapeHadText = true;
}

void Reader::finishShapeText()
{
    shapeTextDepth = 0;
    closeFlow(true);   // the box's last paragraph mark ends the box, it opens no empty paragraph
    if (!shapePrefix.isEmpty()) {
        QTextBlockFormat box;
        box.setProperty(platform::ShapeRtfProperty, shapePrefix);
        for (QTextBlock block = document.findBlock(shapeTextFrom); block.isValid() && block.position() <= cursor.position();
             block = block.next())
            QTextCursor(block).mergeBlockFormat(box);
    }
    // The rest of the anchoring paragraph follows the box in a paragraph of its own.
    cursor.insertBlock(QTextBlockFormat(), charFormat(state().chr));
    paragraphJustEnded = true;
}

void Reader::shapeResult(const Token&, int)
{
    // What writers put there for readers without shapes: the box's text once more.
    state().destination = shapeDepth && shapeHadText ? Destination::Skip : Destination::Text;
}

// Word writes each picture twice: as it was made ({\*\shppict}, often an EMF) and as
// a WMF for older readers ({\nonshppict}). The file keeps the first; when Penmark
// cannot draw it, it shows the drawing of the second.
void Reader::pictureFallback(const Token&, int)
{
    const bool useful = undrawnPicture && state().destination == Destination::Text && !inPicture;
    state().destination = useful ? Destination::Info : Destination::Skip;
    fallbackDepth = useful ? stack.size() : 0;
    if (!useful)
        undrawnPicture.reset();
}

bool Reader::drawFallback()
{
    if (!fallbackDepth || !undrawnPicture)
        return false;
    if (pict.kind == PictureData::Kind::Metafile)
        platform::drawMetafileInto(*cursor.document(), *undrawnPicture, pict.bytes);
    undrawnPicture.reset();
    fallbackDepth = 0;
    stack.back().destination = Destination::Skip;
    pict.bytes.clear();
    return true;
}

void Reader::noteStyle(const Token&, int which)
{
    if (!wholeDocument)
        return;
    (which >= NoteStyleEndnote ? parts.endnoteStyle : parts.footnoteStyle) = platform::NumberStyle(which % NoteStyleEndnote);
}

void Reader::noteNumbering(const Token& token, int which)
{
    if (!wholeDocument)
        return;
    const int kind = which >= NoteStyleEndnote ? 1 : 0;
    if (which % NoteStyleEndnote == NoteFirstNumber)
        parts.firstNoteNumber[kind] = qBound(0, token.parameter, 32767);
    else
        parts.noteRestart[kind] = platform::NoteRestart(which % NoteStyleEndnote);
}

} // namespace

bool looksLikeRtf(QByteArrayView data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

ReadResult insertRtf(QTextCursor& at, QByteArrayView rtf)
{
    at.beginEditBlock();
    at.removeSelectedText();
    Reader reader(at, rtf, false);
    const ReadResult result = reader.run();
    at.endEditBlock();
    return result;
}

ReadResult readRtfDocument(QTextDocument& document, QByteArrayView rtf)
{
    document.setUndoRedoEnabled(false);
    document.clear();
    platform::DocumentParts::of(document).clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    Reader reader(cursor, rtf, true);
    const ReadResult result = reader.run();
    cursor.endEditBlock();
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return result;
}

} // namespace penmark::rtf
