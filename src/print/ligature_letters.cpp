#include "print/ligature_letters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace penmark::print {
namespace {

// A mark of the layout's own: a change of format ends the run that Qt shapes at
// once, and glyphs of different runs are never joined.
constexpr int ApartProperty = QTextFormat::UserProperty + 0x1400;

// The letters fonts join by default: ff, fi, fl, and ffi, ffl through the first.
bool joinsWithNext(QChar letter, QChar next)
{
    return letter == u'f' && (next == u'f' || next == u'i' || next == u'l');
}

} // namespace

void keepLigatureLettersApart(QTextDocument& document)
{
    std::vector<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (joinsWithNext(text.at(i), text.at(i + 1)))
                positions.push_back(block.position() + int(i));
    }
    QTextCursor cursor(&document);
    for (const int position : positions) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        // Marks that alternate with the position keep two such letters in a row ("ffi") apart too.
        QTextCharFormat apart;
        apart.setProperty(ApartProperty, position % 2);
        cursor.mergeCharFormat(apart);
    }
}

} // namespace penmark::print
