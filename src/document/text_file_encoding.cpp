#include "document/text_file_encoding.h"

#include "platform/document_io.h"
#include "platform/plain_text.h"
#include "platform/prompter.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace penmark::document {
namespace {

using platform::TextEncoding;

// The warning names this many characters at most, then says how many more there are.
constexpr qsizetype NamedCharacters = 8;

QString describe(char32_t character)
{
    return QStringLiteral("„%1“ (U+%2)")
        .arg(QString::fromUcs4(&character, 1))
        .arg(uint(character), 4, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

OpenEncoding askOpenEncoding(platform::Prompter& prompter, QWidget* parent, const QString& path)
{
    QByteArray bytes;
    platform::EncodingRequest request{path, platform::TextEncoding::Utf8, {}};
    {
        const platform::WaitCursor hourglass;   // a large file takes a moment to read and tell
        if (!platform::readDocumentBytes(path, &bytes).ok || rtf::looksLikeRtf(bytes))
            return {};
        request.proposed = platform::decodeText(bytes).encoding;
        request.sample = bytes;
    }
    const std::optional<TextEncoding> chosen = prompter.textEncoding(parent, request);
    return {chosen.has_value(), chosen};
}

QString missingCharactersWarning(const QList<char32_t>& missing, TextEncoding encoding)
{
    QStringList named;
    for (qsizetype i = 0; i < missing.size() && i < NamedCharacters; ++i)
        named.append(describe(missing[i]));
    QString list = named.join(QStringLiteral(", "));
    if (missing.size() > NamedCharacters)
        list += QCoreApplication::translate("penmark::document", " и още %1").arg(missing.size() - NamedCharacters);
    return QCoreApplication::translate("penmark::document", "Кодировката %1 няма тези знаци от текста: %2.\n"
                          "Да запиша ли файла в UTF-8, който ги има всички? С „Отказ“ се връщате към документа, "
                          "без да е записано нищо.")
        .arg(platform::textEncodingName(encoding), list);
}

std::optional<TextEncoding> encodingForSave(const QTextDocument& document, platform::Prompter& prompter,
                                            QWidget* parent, const QString& target,
                                            bool ask)
{
    std::optional<TextEncoding> encoding = platform::textEncoding(document);
    if (ask)
        encoding = prompter.textEncoding(parent, {target, *encoding, {}});
    if (!encoding)
        return std::nullopt;
    const QList<char32_t> missing = platform::charactersNotIn(platform::plainTextOfDocument(document), *encoding);
    if (missing.isEmpty())
        return encoding;
    const platform::Answer answer = prompter.message(
        parent, missingCharactersWarning(missing, *encoding), platform::Buttons::Utf8Cancel, platform::Icon::Exclamation);
    if (answer != platform::Answer::Yes)
        return std::nullopt;
    return TextEncoding::Utf8;
}

TextFileEncoding useTextEncoding(QTextDocument& document, TextEncoding encoding)
{
    const TextFileEncoding kept{platform::textEncoding(document), platform::textByteOrderMark(document)};
    // The file's own mark stays with its encoding; another encoding gets the usual one.
    const bool mark = encoding == kept.encoding ? kept.byteOrderMark : platform::marksByteOrder(encoding);
    platform::setTextEncoding(document, encoding, mark);
    return kept;
}

void restoreTextEncoding(QTextDocument& document, const TextFileEncoding& kept)
{
    platform::setTextEncoding(document, kept.encoding, kept.byteOrderMark);
}

} // namespace penmark::document
