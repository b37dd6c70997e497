// libFuzzer target: whatever bytes a document file holds, reading it as RTF and
// as plain text returns, and writing the result back out works.
#include "platform/plain_text.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    penmark::rtf::readRtfDocument(document, bytes);
    const QByteArray written = penmark::rtf::writeRtf(document);
    QTextDocument again;
    penmark::rtf::readRtfDocument(again, written);
    const QString text = penmark::platform::decodePlainText(bytes);
    (void)penmark::platform::encodePlainText(text);
    return 0;
}
