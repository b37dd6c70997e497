// The encoding questions of "Чете" and "Запис" for text files: which encoding to
// read a file in (the guess shown, the user's word final), which to write one in,
// and what to do with characters that encoding cannot hold: never a silent "?".
#pragma once

#include "platform/text_encoding.h"

#include <QList>
#include <QString>
#include <optional>

class QTextDocument;
class QWidget;

namespace penmark::platform { class Prompter; }

namespace penmark::document {

// "Чете" of a text file: the encoding the user read it in. Empty when the user went
// back; the guess left to the reader when the file asks no question (RTF inside,
// or a file the reader will refuse with its own message).
struct OpenEncoding {
    bool goOn = true;
    std::optional<platform::TextEncoding> encoding;
};
OpenEncoding askOpenEncoding(platform::Prompter& prompter, QWidget* parent, const QString& path);

// A save to a text file: the encoding to write, asked when the user chose the name
// just now, else the one the document came in. Characters that encoding lacks are
// named, and UTF-8 offered instead. Empty when the user went back.
std::optional<platform::TextEncoding> encodingForSave(const QTextDocument& document, platform::Prompter& prompter,
                                                      QWidget* parent, const QString& target, bool ask);
QString missingCharactersWarning(const QList<char32_t>& missing, platform::TextEncoding encoding);

// The document's text file encoding for a save, and back again when the save failed.
struct TextFileEncoding {
    platform::TextEncoding encoding;
    bool byteOrderMark;
};
TextFileEncoding useTextEncoding(QTextDocument& document, platform::TextEncoding encoding);
void restoreTextEncoding(QTextDocument& document, const TextFileEncoding& kept);

} // namespace penmark::document
