// Fields: text that an instruction makes (a page number, a table of contents, a
// link, a form box). The result stays ordinary text in the document; the chain of
// fields it belongs to rides on its character formats, so that typing inside a
// result or deleting part of it keeps the field, deleting all of it removes it, and
// no edit can leave an instruction without its text.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTextFormat>
#include <optional>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace penmark::platform {

struct Field {
    QString instruction;   // its words, tidied: "PAGEREF _Toc1 \h"
    // The instruction as RTF when it holds groups of its own (form field data, a
    // field inside it), written back as read; empty when its words say it all.
    QByteArray rtf;
    QByteArray modifiers;  // \fldlock, \flddirty... as read
    int serial = 0;        // tells apart two fields of one instruction side by side
    bool operator==(const Field&) const = default;
};
// The fields a piece of text is the result of, the outermost first.
using FieldChain = QList<Field>;

constexpr int FieldsProperty = QTextFormat::UserProperty + 180;

FieldChain fieldsOf(const QTextFormat& format);
void setFields(QTextFormat& format, const FieldChain& fields);
// A serial no field of the document has had: the document keeps the count, so that
// fields read into it at different times stay apart.
int nextFieldSerial(QTextDocument& document);
// Blanks trimmed and runs of blanks made one, except inside quotes.
QString tidyInstruction(const QString& instruction);
// The field's kind, upper case: "PAGE", "HYPERLINK", "TOC".
QString fieldName(const QString& instruction);
// Whether one of the fields is a HYPERLINK.
bool holdsLink(const FieldChain& fields);
// The instruction of a field Penmark works out itself (PAGE, NUMPAGES, SECTIONPAGES,
// DATE, TIME) when the text is the result of one; empty otherwise.
QString evaluatedInstruction(const QTextFormat& format);

// What Penmark shows for a field whose file gives no result: a form check box is
// drawn by the program that shows it, checked or not; empty for any other field.
QString drawnResult(const Field& field);
// Whether a result is only what drawnResult() shows, which files leave empty.
bool isDrawnResult(const Field& field, const QString& text);

// The format of what is typed at a cursor: the text's before it, but outside the
// fields whose result ends there, so that words typed after a page number or a
// link do not become part of it. Null when the text's format serves as it is.
std::optional<QTextCharFormat> typingFormat(const QTextCursor& cursor);

} // namespace penmark::platform

Q_DECLARE_METATYPE(penmark::platform::Field)
