#include "platform/rtf/rtf_parts.h"

#include "platform/document_parts.h"

#include <QCoreApplication>
#include <QStringList>

namespace penmark::rtf {

QString* infoField(platform::DocumentInfo& info, int which)
{
    QString* fields[InfoTextCount] = {&info.title,    &info.subject,    &info.author,   &info.manager,
                                      &info.company,  &info.lastAuthor, &info.category, &info.keywords,
                                      &info.comment,  &info.documentComment};
    return fields[qBound(0, which, InfoTextCount - 1)];
}

const QString* infoField(const platform::DocumentInfo& info, int which)
{
    return infoField(const_cast<platform::DocumentInfo&>(info), which);
}

const char* infoWord(int which)
{
    static const char* const words[InfoTextCount] = {"title",    "subject",  "author",   "manager", "company",
                                                     "operator", "category", "keywords", "comment", "doccomm"};
    return words[qBound(0, which, InfoTextCount - 1)];
}

std::optional<platform::UnkeptPart> unkeptPart(QByteArrayView word)
{
    if (word == "shpinst" || word == "do")
        return platform::UnkeptPart::TextBoxesAndShapes;
    if (word == "objdata")
        return platform::UnkeptPart::EmbeddedObjects;
    return std::nullopt;
}

QByteArray escapedRtfText(QStringView text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            rtf += '\\';
        if (u >= 0x20 && u < 0x80)
            rtf += char(u);
        else if (u == '\t')
            rtf += "\\tab ";
        else if (u == QChar::ParagraphSeparator)
            rtf += "\\par ";
        else if (u >= 0x20)
            rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return rtf;
}

} // namespace penmark::rtf
