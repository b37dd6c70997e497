// Paragraphs set in a frame of their own: placed on the page (\posx, \posy and their
// anchors), sized (\absw, \absh) and with the distance text keeps from them. Penmark
// shows such paragraphs in the flow, in a box of the frame's width, and keeps the
// frame's words so that a save puts the paragraphs back into the same frame.
#pragma once

#include <QByteArray>
#include <string_view>

class QTextBlockFormat;
class QTextDocument;

namespace penmark::rtf {

struct Token;

struct FramePlacement {
    QByteArray words;      // the frame's control words as the file gives them
    bool placed = false;   // a word of position or size came: the paragraph is in a frame
    bool operator==(const FramePlacement&) const = default;
    bool isFrame() const { return placed; }
};

// Takes a frame's control word; false when the word is none of them.
bool readFrameWord(FramePlacement& frame, std::string_view word, const Token& token);
// Puts the frame's words on the block format, and reads them back for the save.
void applyFramePlacement(QTextBlockFormat& format, const FramePlacement& frame);
QByteArray framePlacementRtf(const QTextBlockFormat& format);

} // namespace penmark::rtf

namespace penmark::rtf {

// Shows the paragraphs of each frame and text box in a box of its own in the flow: as
// wide as the file makes it, as far in from the margin as it stands, with its line
// where the file gives one. The paragraphs keep their words for the save.
// The page's left margin places frames measured from the paper's edge.
constexpr int DefaultMarginLeftTwips = 1800;   // a file's left margin when it names none
void boxFramedParagraphs(QTextDocument& document, int pageMarginLeftTwips);

} // namespace penmark::rtf
