// Named styles: the reader keeps each paragraph's and each run's style name on its
// format, and the writer lists the names it meets in a style sheet of its own and
// refers to them by number, so that another program shows the same style names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <functional>

class QTextDocument;

namespace penmark::rtf {

enum StyleProperty : int {
    ParagraphStyleProperty = QTextFormat::UserProperty + 140,   // QString: the paragraph style's name
    CharacterStyleProperty,                                     // QString: the character style's name
};

// A style's name as a file writes it: up to the ';', without the trailing blanks.
QString styleName(const QString& text);

// What a style gives, kept with the document so that saving defines the styles again.
struct StyleDefinition {
    QString name;
    bool character = false;
    QTextBlockFormat paragraph;
    QTextCharFormat characters;
};
void setStyleDefinitions(QTextDocument& document, const QList<StyleDefinition>& styles);
QList<StyleDefinition> styleDefinitions(const QTextDocument& document);

// The writer's style sheet: names in the order first met.
class StyleSheetWriter {
public:
    // The control word for a format's style ("\s2", "\cs3"), empty when it has none.
    QByteArray paragraphStyle(const QTextBlockFormat& format);
    QByteArray characterStyle(const QTextCharFormat& format);
    // A style the document defines, used or not.
    void define(const QString& name, bool character);
    // {\stylesheet ...}, empty when no style was met; `words` gives a style's formats as control words.
    QByteArray table(const std::function<QByteArray(const QString& name, bool character)>& words) const;

private:
    QStringList paragraphs{QStringLiteral("Normal")};
    QStringList characters;
    bool anyUsed = false;
};

} // namespace penmark::rtf
