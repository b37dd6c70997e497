// Code pages of RTF documents.
#include "platform/rtf/code_pages.h"

#include <algorithm>
#include <utility>

namespace penmark::rtf {

namespace {

constexpr std::pair<int, int> CharsetCodePages[] = {
    {0, 1252},   {1, 0},      {2, 1252},   {77, 10000}, {128, 932},  {129, 949},
    {130, 1361}, {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
    {254, 437},  {255, 850},
    // The Macintosh charsets of documents written on a Mac.
    {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002}, {85, 10006}, {86, 10081},
    {87, 10021}, {88, 10029}, {89, 10007},
};

constexpr std::pair<int, const char*> CodePageNames[] = {
    {437, "IBM437"},       {850, "IBM850"},       {866, "IBM866"},       {874, "windows-874"},
    {932, "Shift_JIS"},    {936, "GBK"},          {949, "windows-949"},  {950, "Big5"},
    // Johab has no converter here; the Korean Windows code page is the nearest.
    {1361, "windows-949"}, {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"}, {10000, "macintosh"}, {10007, "x-mac-cyrillic"},
    // Mac East Asian code pages are close enough to their Windows kin.
    {10001, "Shift_JIS"},  {10002, "Big5"},       {10003, "EUC-KR"},     {10008, "GB2312"},
    {10006, "x-mac-greek"}, {10021, "TIS-620"},   {10029, "x-mac-centraleurope"}, {10081, "x-mac-turkish"},
    {20866, "KOI8-R"},     {28591, "ISO-8859-1"}, {28595, "ISO-8859-5"}, {65001, "UTF-8"},
};

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
}

} // namespace

int codePageForCharset(int charset)
{
    for (const auto& [set, page] : CharsetCodePages)
        if (set == charset)
            return page;
    return 0;   // unknown charsets take the document's code page
}

QByteArray codecNameForCodePage(int codePage)
{
    for (const auto& [page, name] : CodePageNames)
        if (page == codePage)
            return name;
    return "windows-1252";
}

bool endsInLeadByte(int codePage, QByteArrayView bytes)
{
    const auto isLead = [codePage](uchar b) {
        if (codePage == 932 || codePage == 10001)
            return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const bool doubleByte = codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361
                             || codePage == 10002 || codePage == 10003 || codePage == 10008;
        return doubleByte && b >= 0x81 && b <= 0xFE;
    };
    qsizetype i = 0;
    while (i < bytes.size())
        i += isLead(uchar(bytes[i])) ? 2 : 1;
    return i > bytes.size();
}

QString decodeCodePage(int codePage, QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder decoder(codecNameForCodePage(codePage).constData());
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-1252");
    // The decoder would keep an unfinished character back for more bytes that never come.
    if (endsInLeadByte(codePage, bytes))
        return decoder.decode(bytes.chopped(1)) + QChar(QChar::ReplacementCharacter);
    return decoder.decode(bytes);
}

} // namespace penmark::rtf
