// Lines as tall as other programs make them. Qt takes the height of a line of a Type 1
// font (the URW fonts that stand in for Helvetica, Times, Courier and Palatino) from
// its bounding box; other programs, LibreOffice among them, take the 1.2 em FreeType
// gives it, and for other fonts the font's horizontal header: a line of Nimbus Sans
// is 1.37 em in Qt and 1.2 em there. A page of such text would hold a sixth fewer lines.
// Where Penmark shows a name in another font than they do (Helvetica in Liberation
// Sans, Nimbus Sans elsewhere), the line is as tall as theirs.
#pragma once

class QTextDocument;

namespace penmark::print {

// Scales each paragraph's line height so that its lines come out as tall as other
// programs make those of its tallest font. Fonts whose header Qt follows already
// (TrueType ones: Liberation, DejaVu) keep their paragraphs as they are.
void matchFontLineHeights(QTextDocument& document);

} // namespace penmark::print
