#include "tools/code_page_conversion.h"

#include "platform/document_editor.h"
#include "platform/single_byte_code.h"
#include "tools/in_place_text.h"

#include <QTextDocument>
#include <optional>

namespace penmark::tools {
namespace {


// The program's one Windows-1251 table, which text files are read and written with too.
const platform::SingleByteCode& cp1251()
{
    return platform::SingleByteCode::of(platform::SingleByteCodePage::Windows1251);
}

std::optional<int> codeOf(QChar c)
{
    const std::optional<char> byte = cp1251().byteOf(c.unicode());
    return byte ? std::optional<int>(uchar(*byte)) : std::nullopt;
}

// from..from+63 moves to to..to+63; NUL becomes a blank; everything else stays.
QString& shiftBlock(QString& text, int from, int to)
{
    for (QChar& c : text) {
        const std::optional<int> code = codeOf(c);
        if (!code)
            continue;
        if (*code == 0)
            c = QLatin1Char(' ');
        else if (*code >= from && *code < from + 64)
            c = cp1251().character(uchar(*code - from + to));
    }
    return text;
}

int convertDocument(QTextDocument& document, QString& (*convert)(QString&))
{
    QString text = rawText(document, 0, document.characterCount());
    return replaceChangedCharacters(document, 0, convert(text));
}

} // namespace

QChar windows1251Character(int code)
{
    return code >= 0 && code < 256 ? cp1251().character(uchar(code)) : QChar(QChar::ReplacementCharacter);
}

int windows1251Code(QChar character)
{
    return codeOf(character).value_or(-1);
}

QString& DosToWin(QString& text)
{
    return shiftBlock(text, 128, 192);
}

QString& WinToDos(QString& text)
{
    return shiftBlock(text, 192, 128);
}

QString DosToWin(const QString& text)
{
    QString copy = text;
    return DosToWin(copy);
}

QString WinToDos(const QString& text)
{
    QString copy = text;
    return WinToDos(copy);
}

int dosToWinDocument(QTextDocument& document)
{
    return convertDocument(document, DosToWin);
}

int winToDosDocument(QTextDocument& document)
{
    return convertDocument(document, WinToDos);
}

} // namespace penmark::tools
