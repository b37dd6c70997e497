// Paragraph properties beyond indents and alignment: tab stops, automatic and
// contextual spacing, and what keeps paragraphs on one page. The reader gathers
// them word by word, puts them on the QTextBlockFormat, and the writer turns the
// block format back into the same control words.
#pragma once

#include "platform/rtf/rtf_frames.h"
#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <QTextFormat>
#include <QColor>
#include <QList>
#include <QTextOption>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QTextBlockFormat;
class QTextDocument;

namespace penmark::rtf {

// The distance of the default tab stops when a file names none.
constexpr int DefaultTabTwips = 720;
// Word's "auto" space before and after a paragraph.
constexpr int AutoSpacingTwips = 280;

// Block format properties Qt has no slot for, kept so that saving writes them back.
enum BlockProperty : int {
    TabLeadersProperty = QTextFormat::UserProperty + 100,   // QString, one leader letter per tab position
    BarTabsProperty,                                        // QList<QVariant> of twips
    KeepWithNextProperty,                                   // bool
    KeepTogetherProperty,                                   // bool
    WidowControlProperty,                                   // bool
    ContextualSpacingProperty,                              // bool
    ImplicitIndentTabProperty,                              // bool: the first tab stop stands for the hanging indent
    BordersProperty,                                        // QString: "side style width space #rrggbb" per side, ';' apart
    FramePlacementProperty,                                 // QByteArray: the words of the frame the paragraph stands in
};

struct BorderSide {
    std::string_view style;   // the word after \brdr: "s" single, "db" double, "th" thick, "dot", "dash"...; empty: none
    int width = 0;            // twips
    int space = 0;            // twips between the border and the text
    int color = 0;            // colour table index, 0 automatic
    bool operator==(const BorderSide&) const = default;
};

struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    char leader = ' ';   // ' ' none, '.' dots, '-' hyphens, '_' underline, '=' double, 'T' thick line
    bool operator==(const TabStop&) const = default;
};

struct ParagraphExtras {
    std::vector<TabStop> tabs;
    std::vector<int> barTabs;
    TabStop next;   // the kind and leader read so far for the next \tx
    bool stopsFromStyle = false;   // the stops are the style's: the paragraph's first own stop replaces them all
    bool autoBefore = false, autoAfter = false, contextual = false;
    bool keepWithNext = false, keepTogether = false, widowControl = false;
    bool widowControlOff = false;   // \nowidctlpar: not even where the document asks for it
    bool rightToLeft = false;   // \rtlpar
    std::array<BorderSide, 4> borders;   // top, bottom, left, right
    int borderSide = -1;                 // the side the border words now describe
    int shadingForeground = 0, shadingBackground = 0, shading = 0;   // colour indices; shading in 1/100 %
    FramePlacement frame;
    bool operator==(const ParagraphExtras&) const = default;
};

// The properties a paragraph starts with after \pard: a tab kind or leader that no
// stop followed still waits for the next stop, as other readers take it.
ParagraphExtras freshParagraphExtras(const ParagraphExtras& before);
// A paragraph takes its style's properties, and keeps a tab kind or leader it waits with.
ParagraphExtras styleParagraphExtras(const ParagraphExtras& style, const ParagraphExtras& before);

// Widow and orphan control where the document asks for it (\widowctrl) unless the
// paragraph refuses it (\nowidctlpar).
void applyDocumentWidowControl(ParagraphExtras& extras, bool documentWidowControl);

// One side of a paragraph's border as BordersProperty keeps it.
struct KeptBorder {
    char side = 't';   // 't' top, 'b' bottom, 'l' left, 'r' right
    QByteArray style;  // the word after \brdr: "s", "db", "th", "dot"...
    int width = 0;     // twips
    int space = 0;     // twips between the border and the text
    QColor color;      // invalid: the text's colour
};
QList<KeptBorder> keptBorders(const QTextBlockFormat& format);

// Handles a control word of these properties; false when the word is none of them.
bool readParagraphWord(ParagraphExtras& extras, std::string_view word, const Token& token);
// Puts the properties on a block format whose indents are already set; colours come
// from the file's colour table.
void applyParagraphExtras(QTextBlockFormat& format, const ParagraphExtras& extras, int leftTwips, int firstTwips,
                          const std::function<QColor(int)>& color);
// The control words for what applyParagraphExtras put on the format; colours go
// into the writer's colour table.
QByteArray paragraphExtrasRtf(const QTextBlockFormat& format, const std::function<int(const QColor&)>& colorIndex);

// The document's default tab distance in twips, and its control word.
int defaultTabTwips(const QTextDocument& document);
void setDefaultTabTwips(QTextDocument& document, int twips);

} // namespace penmark::rtf
