// A PDF maps each glyph back to one character: where a font joins "f" and "i" into
// one glyph, the page's text reads "ﬁle", and a search for "file" in any PDF reader
// fails. The layout for paper keeps those letters in glyphs of their own, as Word
// does.
#pragma once

class QTextDocument;

namespace penmark::print {

void keepLigatureLettersApart(QTextDocument& document);

} // namespace penmark::print
