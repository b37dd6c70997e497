// The direction of paragraphs. A file marks right-to-left paragraphs (Hebrew,
// Arabic) with \rtlpar; all others run left to right, whatever their text.
// \ql and \qr name the side of the page, \li and \ri the start and the end of the line.
// Qt guesses a paragraph's direction from its first letters and turns left and
// right round in a right-to-left one, so both are set here explicitly.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextOption>

class QTextBlockFormat;

namespace penmark::rtf {

// Gives a paragraph the file's direction; `text` is the paragraph's own. Its
// indents come as the file names them, \li at the start of the line and \ri at
// its end, and go to the sides of the page they stand on.
void applyParagraphDirection(QTextBlockFormat& format, bool rightToLeft, const QString& text);
// The paragraph's tab stops as a file names them: in a right-to-left paragraph a
// plain stop aligns the start of the text, its right edge, which Qt calls a right tab.
QList<QTextOption::Tab> logicalTabs(const QTextBlockFormat& format);
// The indents at the start and at the end of the paragraph's lines, as \li and \ri name them.
double startIndent(const QTextBlockFormat& format);
double endIndent(const QTextBlockFormat& format);
// \rtlpar for a right-to-left paragraph, \ltrpar where the direction was set to left to right.
QByteArray paragraphDirectionRtf(const QTextBlockFormat& format);

} // namespace penmark::rtf
