// Named styles: the reader keeps each paragraph's and each run's style name on its
// format, and the writer lists the names it meets in a style sheet of its own and
// refers to them by number, so that another program shows the same style names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextFormat>

class QTextBlockFormat;
class QTextCharFormat;

namespace penmark::rtf {

enum StyleProperty : int {
    ParagraphStyleProperty = QTextFormat::UserProperty + 140,   // QString: the paragraph style's name
    CharacterStyleProperty,                                     // QString: the character style's name
};

// A style's name as a file writes it: up to the ';', without the trailing blanks.
QString styleName(const QString& text);

// The writer's style sheet: names in the order first met.
class StyleSheetWriter {
public:
    // The control word for a format's style ("\s2", "\cs3"), empty when it has none.
    QByteArray paragraphStyle(const QTextBlockFormat& format);
    QByteArray characterStyle(const QTextCharFormat& format);
    // {\stylesheet ...}, empty when no style was met.
    QByteArray table() const;

private:
    QStringList paragraphs{QStringLiteral("Normal")};
    QStringList characters;
    bool anyUsed = false;
};

} // namespace penmark::rtf
