// The parts of an RTF file that are not running text: font and colour tables,
// pictures and fields. Each collects what its group holds until the group ends.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

#include "platform/fields.h"

namespace penmark::rtf {

struct Token;

struct FontEntry {
    QString name;
    int codePage = 0;   // 0: the document's default code page
};

class FontTable {
public:
    void select(int id);
    void setCharset(int charset);
    void setCodePage(int codePage);
    void addNameBytes(QByteArrayView bytes);   // up to ';', which commits the entry
    void commit();
    const FontEntry* find(int id) const;

private:
    QHash<int, FontEntry> fonts;
    int current = 0;
    int charsetPage = 0;
    int explicitPage = 0;
    QByteArray name;
    bool pending = false;
};

class ColorTable {
public:
    void setComponent(char which, int value);
    void addText(QByteArrayView bytes);   // each ';' ends an entry
    QColor at(int index) const;           // invalid for "auto" and out of range

private:
    QList<QColor> colors;
    int red = 0, green = 0, blue = 0;
    bool anySet = false;
};

// One \pict group: its kind, sizes and data, hex or binary.
struct PictureData {
    enum class Kind { Unknown, Png, Jpeg, Metafile, Bitmap, DeviceBitmap };
    Kind kind = Kind::Unknown;
    int picw = 0, pich = 0, goalw = 0, goalh = 0;
    int scalex = 100, scaley = 100;
    int bitsPerPixel = 1, rowBytes = 0;   // of a device bitmap (\wbitmap)
    QByteArray bytes;
    QByteArray words;   // the picture's own control words, as written
    bool badHex = false;
    int depth = 0;

    void addHex(QByteArrayView text);
    void addBinary(QByteArrayView data) { bytes.append(data); }
    void keepWord(const Token& word);
    // A {\pict ...} group of the picture alone: its words and its data in hex.
    QByteArray ownGroup() const;
    // The size to show, in document units; empty when the file gives none.
    QSizeF displaySize() const;
    // A PNG or JPEG without a goal size shows at its own pixels' size: \picw and
    // \pich often disagree with them, and other word processors go by the pixels.
    bool showsAtOwnSize() const { return (kind == Kind::Png || kind == Kind::Jpeg) && !(goalw > 0 && goalh > 0); }
    // A size in document units, scaled by \picscalex/\picscaley and bounded to a page.
    QSizeF scaled(QSizeF size) const;

private:
    int highNibble = -1;
};

struct FieldData {
    QString instruction;
    QByteArray instructionRtf;   // the same as RTF, with the groups it holds as read
    bool holdsGroups = false;    // a form field's data or a field inside the instruction
    QByteArray modifiers;
    size_t depth = 0;            // the field's group
    bool hadResult = false;      // some of its result reached the document
    platform::Field field;       // made once the result begins
    QString target;   // hyperlinkTarget(), kept once the result begins
    // The hyperlink target of a HYPERLINK field; empty for every other field.
    QString hyperlinkTarget() const;
};

} // namespace penmark::rtf
