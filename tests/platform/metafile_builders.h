// Windows metafiles and bitmaps built record by record, as a program writing them
// would, for the tests of pictures drawn from them.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>

namespace {

// Builds a WMF record by record, as a program writing one would.
class WmfBuilder {
public:
    WmfBuilder& record(quint16 function, const QList<qint16>& words, const QByteArray& tail = {})
    {
        QByteArray params;
        for (const qint16 word : words)
            appendWord(params, quint16(word));
        params += tail;
        if (params.size() % 2)
            params += '\0';
        appendLong(body, quint32(3 + params.size() / 2));
        appendWord(body, function);
        body += params;
        return *this;
    }
    // Red, green, blue as a COLORREF: two words.
    static QList<qint16> color(int r, int g, int b) { return {qint16(r | (g << 8)), qint16(b)}; }
    QByteArray bytes(bool placeable = false, quint16 objects = 8) const
    {
        QByteArray out;
        if (placeable) {
            appendLong(out, 0x9AC6CDD7);
            appendWord(out, 0);
            for (const qint16 v : {0, 0, 1000, 1000})
                appendWord(out, quint16(v));
            appendWord(out, 1440);
            appendLong(out, 0);
            appendWord(out, 0);
        }
        appendWord(out, 1);   // in memory
        appendWord(out, 9);
        appendWord(out, 0x0300);
        appendLong(out, quint32(9 + body.size() / 2 + 3));
        appendWord(out, objects);
        appendLong(out, 64);
        appendWord(out, 0);
        QByteArray all = out + body;
        appendLong(all, 3);   // the end record
        appendWord(all, 0);
        return all;
    }
    static void appendWord(QByteArray& out, quint16 value)
    {
        char le[2];
        qToLittleEndian(value, le);
        out.append(le, 2);
    }
    static void appendLong(QByteArray& out, quint32 value)
    {
        char le[4];
        qToLittleEndian(value, le);
        out.append(le, 4);
    }
    QByteArray body;
};

// Builds an EMF: a header whose frame is 0..100 device pixels, then the records.
class EmfBuilder {
public:
    EmfBuilder& record(quint32 type, const QList<qint32>& longs, const QByteArray& tail = {})
    {
        QByteArray params;
        for (const qint32 value : longs)
            WmfBuilder::appendLong(params, quint32(value));
        params += tail;
        while (params.size() % 4)
            params += '\0';
        WmfBuilder::appendLong(body, type);
        WmfBuilder::appendLong(body, quint32(8 + params.size()));
        body += params;
        return *this;
    }
    QByteArray bytes() const
    {
        QByteArray header;
        // Bounds and frame (the frame in hundredths of a millimetre at 1 pixel a millimetre), " EMF".
        for (const qint32 v : {0, 0, 99, 99, 0, 0, 10000, 10000, 0x464D4520, 0x10000})
            WmfBuilder::appendLong(header, quint32(v));
        for (const qint32 v : {0, 0, 0, 0, 0, 0, 100, 100, 100, 100})   // size, counts, palette; device and millimetres
            WmfBuilder::appendLong(header, quint32(v));
        EmfBuilder all;
        all.record(1, {}, header);
        all.body += body;
        all.record(14, {0, 16, 20});
        return all.body;
    }
    QByteArray body;
};

// A 2x2 bitmap of one colour, 24 bits per pixel, as a DIB.
QByteArray solidDib(QColor color)
{
    QByteArray dib;
    for (const quint32 v : {40u, 2u, 2u})
        WmfBuilder::appendLong(dib, v);
    WmfBuilder::appendWord(dib, 1);
    WmfBuilder::appendWord(dib, 24);
    for (int i = 0; i < 6; ++i)
        WmfBuilder::appendLong(dib, 0);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x)
            dib += QByteArray(1, char(color.blue())) + char(color.green()) + char(color.red());
        dib += QByteArray(2, '\0');   // rows are padded to four bytes
    }
    return dib;
}

} // namespace
