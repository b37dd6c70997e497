#include "tools/code_page_conversion.h"

#include "platform/rich_text_box.h"
#include "tools/in_place_text.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextDocument>
#include <array>
#include <optional>

namespace penmark::tools {
namespace {

constexpr int CyrillicCharset = 204;

// Windows-1251 both ways, built once from Qt's codec.
class Cp1251 {
public:
    Cp1251()
    {
        QStringDecoder decoder("windows-1251");
        for (int code = 0; code < 256; ++code) {
            const char byte = char(code);
            const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
            const QChar c = decoded.size() == 1 ? decoded.at(0) : QChar(QChar::ReplacementCharacter);
            toUnicode[code] = c;
            if (c != QChar::ReplacementCharacter)
                toCode.insert(c.unicode(), code);
        }
    }
    std::optional<int> code(QChar c) const
    {
        if (c.unicode() < 128)
            return c.unicode();
        const auto it = toCode.constFind(c.unicode());
        return it == toCode.constEnd() ? std::nullopt : std::optional<int>(*it);
    }
    QChar character(int code) const { return toUnicode[code]; }

private:
    std::array<QChar, 256> toUnicode;
    QHash<char16_t, int> toCode;
};

const Cp1251& cp1251()
{
    static const Cp1251 table;
    return table;
}

// from..from+63 moves to to..to+63; NUL becomes a blank; everything else stays.
QString& shiftBlock(QString& text, int from, int to)
{
    const Cp1251& table = cp1251();
    for (QChar& c : text) {
        const std::optional<int> code = table.code(c);
        if (!code)
            continue;
        if (*code == 0)
            c = QLatin1Char(' ');
        else if (*code >= from && *code < from + 64)
            c = table.character(*code - from + to);
    }
    return text;
}

int convertDocument(QTextDocument& document, QString& (*convert)(QString&))
{
    QString text = rawText(document, 0, document.characterCount());
    return replaceChangedCharacters(document, 0, convert(text));
}

int convertCommand(platform::RichTextBox& box, QString& (*convert)(QString&))
{
    const int changed = convertDocument(*box.document(), convert);
    box.setFontCharset(CyrillicCharset);
    return changed;
}

} // namespace

QChar windows1251Character(int code)
{
    return code >= 0 && code < 256 ? cp1251().character(code) : QChar(QChar::ReplacementCharacter);
}

int windows1251Code(QChar character)
{
    return cp1251().code(character).value_or(-1);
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

int dosToWinCommand(platform::RichTextBox& text)
{
    return convertCommand(text, DosToWin);
}

int winToDosCommand(platform::RichTextBox& text)
{
    return convertCommand(text, WinToDos);
}

} // namespace penmark::tools
