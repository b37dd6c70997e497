// Hostile and heavy input made on the spot: RTF with deep nesting, lying sizes,
// out-of-range numbers, huge tables and fields that would fetch or run something
// if obeyed; a large valid RTF; random bytes. Shared by the reliability tests and
// their benchmark so both try the same inputs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <array>

namespace penmark::hostile {

struct Case {
    QByteArray name;
    QByteArray rtf;
    QStringList mustShow;      // text the reader can read and must keep
    QStringList mustNotShow;   // text that only a fetch or an include would bring
};

// Where a field may point to: a local listening port and files in a scratch folder.
struct Targets {
    QString url;          // "http://127.0.0.1:PORT"
    QString secretFile;   // a local text file that no field may include
    QString pictureFile;  // a local picture that no field may include
    QString marker;       // a file that would appear if a command ran
};

inline const QString SecretText = QStringLiteral("SECRETLOCALTEXT");

inline quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// A well-formed PNG header that declares width × height RGB pixels, followed by
// a few bytes of compressed pixel data and the end chunk.
inline QByteArray pngDeclaring(quint32 width, quint32 height)
{
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray pixels = qCompress(QByteArray(64, '\0')).mid(4);   // drop Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", pixels)
         + pngChunk("IEND", {});
}

inline QByteArray wrap(const QByteArray& body) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "}"; }

inline QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray all;
    all.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

inline QByteArray numbered(const char* before, const char* after, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += before + QByteArray::number(i) + after;
    return all;
}

inline QByteArray field(const QByteArray& instruction, const QByteArray& result)
{
    return "{\\field{\\*\\fldinst " + instruction + "}{\\fldrslt " + result + "}}";
}

// An OLE1 "Package" object whose payload names a program to start.
inline QByteArray olePackage()
{
    const QByteArray payload = QByteArray("\x02\x00", 2) + "run.bat" + '\0' + "C:\\run.bat" + '\0'
                             + QByteArray("\x00\x00\x03\x00", 4) + "cmd.exe /c calc" + '\0';
    const QByteArray object = QByteArray("\x01\x05\x00\x00\x02\x00\x00\x00\x08\x00\x00\x00", 12) + "Package" + '\0'
                            + QByteArray(8, '\0') + bigEndian(quint32(payload.size())) + payload;
    return object.toHex();
}

// The body of an RTF sample (its paragraphs without the header) repeated to
// at least `bytes`: a large file that is still valid.
inline QByteArray largeRtf(const QByteArray& sample, qsizetype bytes, int* repetitions)
{
    const qsizetype bodyStart = sample.indexOf("\\pard");
    const QByteArray header = sample.left(bodyStart);
    const QByteArray body = sample.mid(bodyStart, sample.lastIndexOf('}') - bodyStart);
    *repetitions = int(bytes / body.size()) + 1;
    QByteArray all = header;
    all.reserve(header.size() + body.size() * *repetitions + 1);
    for (int i = 0; i < *repetitions; ++i)
        all += body;
    return all + "}";
}

inline QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(8);   // fixed: the same file every run
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

inline QList<Case> rtfCases(const Targets& at)
{
    const QByteArray url = at.url.toUtf8();
    const QByteArray secret = at.secretFile.toUtf8();
    const QByteArray picture = at.pictureFile.toUtf8();
    const QByteArray marker = at.marker.toUtf8();
    const QByteArray hugePng = pngDeclaring(100000, 100000).toHex();
    const QByteArray bin = "{\\pict\\pngblip\\bin";
    QList<Case> cases = {
        {"100000 nested groups", wrap("before " + repeated("{", 100000) + "deep" + repeated("}", 100000) + " after"),
         {"before", "after"}, {}},
        {"100000 groups never closed", "{\\rtf1 before " + repeated("{\\b ", 100000) + "x", {"before"}, {}},
        {"100000 groups closed too often", wrap("before" + repeated("}", 100000) + " after"), {"before"}, {}},
        {"bin of 2 GB in 1 KB", wrap("a " + bin + "2147483647 " + QByteArray(1000, 'x') + "} b"), {"a"}, {}},
        {"bin past int range", wrap("a " + bin + "99999999999999999999 " + QByteArray(1000, 'x') + "} b"), {"a"}, {}},
        {"negative bin", wrap("a " + bin + "-2147483648 " + QByteArray(1000, 'x') + "} b"), {"a"}, {}},
        {"bin in text", wrap("a \\bin2000000000 " + QByteArray(1000, 'x')), {"a"}, {}},
        {"png of 100000 x 100000 in hex", wrap("a {\\pict\\pngblip\\picw100000\\pich100000 " + hugePng + "} b"),
         {"a", "b"}, {}},
        {"png of 100000 x 100000 in bin",
         wrap("a {\\pict\\pngblip\\bin" + QByteArray::number(hugePng.size() / 2) + " "
              + QByteArray::fromHex(hugePng) + "} b"),
         {"a", "b"}, {}},
        {"png of 2^31 x 2^31", wrap("a {\\pict\\pngblip " + pngDeclaring(0x7fffffff, 0x7fffffff).toHex() + "} b"),
         {"a", "b"}, {}},
        {"picture goal sizes out of range",
         wrap("a {\\pict\\pngblip\\picwgoal2147483647\\pichgoal-2147483648\\picscalex99999\\picscaley-5 "
              + pngDeclaring(4, 4).toHex() + "} b"),
         {"a", "b"}, {}},
        {"u out of range",
         wrap("a\\u99999999?b\\u-99999999?c\\u65536?d\\u2147483647?e\\u-2147483648?f\\u55296?g\\u-1?h"),
         {"a", "b", "c", "d", "e", "f", "g", "h"}, {}},
        {"uc out of range", wrap("a\\uc2147483647\\u1078?b\\uc-5\\u1078?c\\uc99999999999 d"), {"a"}, {}},
        {"100000 fonts",
         "{\\rtf1{\\fonttbl" + numbered("{\\f", "\\fcharset204\\fprq2 Font;}", 100000) + "}\\f99999 fonts ok}",
         {"fonts ok"}, {}},
        {"100000 colours", wrap("{\\colortbl" + repeated("\\red255\\green0\\blue0;", 100000) + "}\\cf99999 colours ok"),
         {"colours ok"}, {}},
        {"100000 styles", wrap("{\\stylesheet" + numbered("{\\s", " Style;}", 100000) + "}\\s99999 styles ok"),
         {"styles ok"}, {}},
        {"font numbers out of range", wrap("\\f-1 a\\f2147483647 b\\deff-5\\f99999999999 c"), {"a", "b", "c"}, {}},
        {"huge and negative numbers",
         wrap("\\fs2147483647 a\\fs-100 b\\fs0 c\\li-2147483648\\ri2147483647\\fi-2147483648 d\\sb2147483647"
              "\\sa-2147483648\\sl-2147483648 e\\up2147483647 f\\dn2147483647 g\\cf-1\\highlight99999 h\\par"
              "\\paperw0\\paperh-1\\margl-99999\\margr2147483647 i\\ansicpg99999 j\\'e0\\fcharset-1 k\\expndtw-2147483648 l"),
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, {}},
        {"100000 digits", wrap("\\fs" + QByteArray(100000, '9') + " digits"), {"digits"}, {}},
        {"cells out of range", wrap("\\trowd\\cellx2147483647\\cellx-2147483648\\cellx0\\intbl a\\cell b\\cell c\\cell\\row"),
         {"a", "b", "c"}, {}},
        {"100000 cells", wrap("\\trowd" + numbered("\\cellx", "", 100000) + "\\intbl a\\cell b\\cell\\row after"),
         {"a", "b", "after"}, {}},
        {"remote picture field",
         wrap(field("INCLUDEPICTURE \"" + url + "/remote.png\" \\\\d \\\\* MERGEFORMAT", "shown") + " rest"),
         {"shown", "rest"}, {}},
        {"local picture field", wrap(field("INCLUDEPICTURE \"" + picture + "\"", "shown") + " rest"),
         {"shown", "rest"}, {}},
        {"remote text field", wrap(field("INCLUDETEXT \"" + url + "/text.rtf\"", "shown") + " rest"),
         {"shown", "rest"}, {}},
        {"local text field", wrap(field("INCLUDETEXT \"" + secret + "\"", "shown") + " rest"),
         {"shown", "rest"}, {SecretText}},
        {"dde command field",
         wrap(field("DDEAUTO sh \"-c touch " + marker + "\"", "shown")
              + field("DDE \"cmd\" \"/c touch " + marker + "\"", "also") + " rest"),
         {"shown", "also", "rest"}, {}},
        {"link and import fields",
         wrap(field("LINK Excel.Sheet.8 \"" + url + "/book.xls\" \\\\a", "linked")
              + field("IMPORT \"" + url + "/i.png\"", "imported") + field("HYPERLINK \"" + url + "/page\"", "link")),
         {"linked", "imported", "link"}, {}},
        {"ole package object",
         wrap("a {\\object\\objemb\\objupdate\\objautlink{\\*\\objclass Package}{\\*\\objdata " + olePackage()
              + "}{\\result b}} c"),
         {"a", "c"}, {}},
        {"remote template and picture properties",
         wrap("{\\*\\template " + url + "/evil.dotm}{\\shp{\\*\\shpinst{\\sp{\\sn pibName}{\\sv " + url
              + "/shape.png}}{\\sp{\\sn pibFlags}{\\sv 10}}}} text"),
         {"text"}, {}},
        {"20000 sections with headers",
         wrap(repeated("\\sectd{\\header\\pard h\\par}{\\footer\\pard f\\par}\\pard s\\sect", 20000) + "\\pard after"),
         {"s", "after"}, {}},
        // Last: a table this long has taken minutes to read.
        {"100000 rows", wrap(repeated("\\trowd\\cellx1000\\intbl r\\cell\\row", 100000) + "\\pard after"),
         {"after"}, {}},
    };
    return cases;
}

} // namespace penmark::hostile
