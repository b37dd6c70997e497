// Repair of Cyrillic text between the Bulgarian DOS layout (letters at 128-191)
// and Windows-1251 (letters at 192-255): a shift of that block by 64. Codes are
// those of Windows-1251; a character without one is never changed.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::tools {

// The character a Windows-1251 code (0-255) stands for; U+FFFD for none.
QChar windows1251Character(int code);
// The Windows-1251 code of a character, or -1 when it has none.
int windows1251Code(QChar character);

// Both change text in place and return it too; NUL becomes a blank.
QString& DosToWin(QString& text);
QString& WinToDos(QString& text);
QString DosToWin(const QString& text);
QString WinToDos(const QString& text);

// The document commands: every character of the document converted where it stands,
// formats and pictures kept, one undo step. They return the number of characters changed.
int dosToWinDocument(QTextDocument& document);
int winToDosDocument(QTextDocument& document);

} // namespace penmark::tools
