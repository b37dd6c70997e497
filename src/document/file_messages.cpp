#include "document/file_messages.h"

#include "platform/paragraph_limit.h"
#include "platform/picture_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace penmark::document {

namespace {

using platform::FileFailure;

QString quotedName(const QString& path)
{
    return QCoreApplication::translate("penmark::document", "„%1“").arg(QFileInfo(path).fileName());
}

QString oldContentSentence(platform::OldContent old)
{
    if (old == platform::OldContent::Restored)
        return QCoreApplication::translate("penmark::document", "Старото му съдържание е върнато.");
    if (old == platform::OldContent::Lost)
        return QCoreApplication::translate("penmark::document",
                                           "Старото му съдържание не можа да бъде върнато; "
                                           "документът е още отворен — запишете го другаде.");
    return {};
}

QString unwrittenMessage(const platform::FileProblem& problem)
{
    const QString old = oldContentSentence(problem.oldContent);
    if (old.isEmpty())
        return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде записан: %2")
            .arg(quotedName(problem.path), writeReason(problem));
    return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде записан: %2 %3")
        .arg(quotedName(problem.path), writeReason(problem), old);
}

QString rtfDamageList(platform::RtfDamages damage)
{
    static constexpr std::pair<platform::RtfDamage, const char*> Reasons[] = {
        {platform::RtfDamage::Truncated, QT_TRANSLATE_NOOP("penmark::document", "файлът свършва преждевременно")},
        {platform::RtfDamage::Unbalanced, QT_TRANSLATE_NOOP("penmark::document", "скобите на групите не са балансирани")},
        {platform::RtfDamage::TooDeep, QT_TRANSLATE_NOOP("penmark::document", "групите са вложени твърде дълбоко")},
        {platform::RtfDamage::BadHex, QT_TRANSLATE_NOOP("penmark::document", "има неправилни шестнадесетични кодове")},
        {platform::RtfDamage::BinaryPastEnd, QT_TRANSLATE_NOOP("penmark::document", "двоичните данни излизат извън файла")},
        {platform::RtfDamage::BadPicture, QT_TRANSLATE_NOOP("penmark::document", "картина не може да бъде прочетена")},
        {platform::RtfDamage::TextAfterEnd,
         QT_TRANSLATE_NOOP("penmark::document", "след края на документа има още текст, който не е прочетен")},
    };
    QStringList parts;
    for (const auto& [flag, text] : Reasons)
        if (damage.testFlag(flag))
            parts.append(QCoreApplication::translate("penmark::document", text));
    return parts.join(QStringLiteral(", "));
}

QString textDamageMessage(const platform::LoadNotes& notes)
{
    switch (notes.textDamage) {
    case platform::TextDamage::None:
        break;
    case platform::TextDamage::NotWhollyInEncoding:
        return QCoreApplication::translate("penmark::document",
                                           "Файлът не е изцяло в %1; байтовете, които не са, са заменени със знака „\uFFFD“.")
            .arg(platform::textEncodingName(notes.encoding));
    case platform::TextDamage::BadUtf8Bytes:
        return QCoreApplication::translate("penmark::document",
                                           "Файлът е в UTF-8, но %1 байта в него не са правилни; заменени са със знака „\uFFFD“.")
            .arg(notes.badBytes);
    }
    return {};
}

} // namespace

QString writeReason(const platform::FileProblem& problem)
{
    if (problem.diskFull)
        return QCoreApplication::translate("penmark::document",
                                           "дискът е пълен. Старият файл е непроменен; освободете място и запишете отново.");
    return problem.systemReason;
}

QString fileProblemMessage(const platform::FileProblem& problem)
{
    const QString name = quotedName(problem.path);
    switch (problem.failure) {
    case FileFailure::None:
        break;
    case FileFailure::NameNotUtf8:
        return QCoreApplication::translate("penmark::document",
                                           "Името на файла %1 съдържа байтове, които не са UTF-8, и файлът не може да "
                                           "бъде намерен по него. Преименувайте файла.")
            .arg(name);
    case FileFailure::Missing:
        return QCoreApplication::translate("penmark::document", "Файлът %1 не съществува.").arg(name);
    case FileFailure::NotAFile:
        return QCoreApplication::translate("penmark::document", "%1 не е файл.").arg(name);
    case FileFailure::TooLarge:
        return QCoreApplication::translate("penmark::document", "Файлът %1 е твърде голям (над %2 MB).")
            .arg(name)
            .arg(platform::MaxDocumentFileBytes >> 20);
    case FileFailure::Unreadable:
        return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде прочетен: %2")
            .arg(name, problem.systemReason);
    case FileFailure::NotOrdinaryFile:
        return QCoreApplication::translate("penmark::document", "%1 не е обикновен файл и не може да бъде презаписан.")
            .arg(name);
    case FileFailure::Unwritable:
        return unwrittenMessage(problem);
    case FileFailure::TooLargeToEdit:
        return QCoreApplication::translate("penmark::document", "Текстът е твърде голям за редактиране: над %1 MB.")
            .arg(platform::MaxPlainTextBytes >> 20);
    case FileFailure::ParagraphTooLong:
        return paragraphTooLongMessage(problem.length);
    }
    return {};
}

QString loadNotesMessage(const platform::LoadNotes& notes)
{
    QStringList sentences;
    if (notes.rtfDamage.toInt() != 0) {
        sentences.append(QCoreApplication::translate("penmark::document",
                                                     "Файлът е повреден (%1). Заредено е това, което можа да бъде прочетено.")
                             .arg(rtfDamageList(notes.rtfDamage)));
        if (notes.brokenPicture != platform::PictureFailure::None)
            sentences.append(pictureFailureMessage(notes.brokenPicture));
    }
    if (notes.pictureBudgetExceeded)
        sentences.append(QCoreApplication::translate("penmark::document",
                                                     "Картините в документа заемат повече от %1 MB памет; някои са "
                                                     "показани като заместители и се запазват непроменени при запис.")
                             .arg(platform::DocumentPictureBudgetBytes >> 20));
    if (const QString text = textDamageMessage(notes); !text.isEmpty())
        sentences.append(text);
    if (notes.splitParagraphs > 0)
        sentences.append(splitParagraphsMessage(notes.splitParagraphs));
    return sentences.join(QLatin1Char(' '));
}

QString fileResultMessage(const platform::FileResult& result)
{
    return result.ok ? loadNotesMessage(result.notes) : fileProblemMessage(result.problem);
}

QString fileNotWrittenMessage(const QString& path)
{
    return QCoreApplication::translate("penmark::document", "Файлът „%1“ не може да бъде записан.").arg(path);
}

QString pictureFailureMessage(platform::PictureFailure failure, const QString& path)
{
    switch (failure) {
    case platform::PictureFailure::None:
        break;
    case platform::PictureFailure::Unsupported:
        return QCoreApplication::translate("penmark::document", "Форматът на картината не се поддържа.");
    case platform::PictureFailure::Unreadable:
        return QCoreApplication::translate("penmark::document",
                                           "Картината е повредена или твърде голяма и не може да бъде прочетена.");
    case platform::PictureFailure::Unopenable:
        return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде отворен.").arg(quotedName(path));
    }
    return {};
}

QString splitParagraphsMessage(int count)
{
    if (count == 1)
        return QCoreApplication::translate("penmark::document",
                                           "Един абзац беше по-дълъг от %1 знака и е разделен на части между думите, "
                                           "за да може текстът да се редактира. Не е изгубен нито един знак.")
            .arg(platform::MaxEditedParagraph);
    return QCoreApplication::translate("penmark::document",
                                       "%1 абзаца бяха по-дълги от %2 знака и са разделени на части между думите, "
                                       "за да може текстът да се редактира. Не е изгубен нито един знак.")
        .arg(count)
        .arg(platform::MaxEditedParagraph);
}

QString paragraphTooLongMessage(qsizetype length)
{
    return QCoreApplication::translate("penmark::document",
                                       "Документът има абзац от %1 знака, а на страница може да бъде подреден абзац "
                                       "от най-много %2 знака. Документът не може да бъде показан, отпечатан или "
                                       "записан като PDF; може да бъде преобразуван в текст.")
        .arg(length)
        .arg(platform::QtLayoutLimit);
}

QString unkeptPartsList(const QList<platform::UnkeptPart>& parts)
{
    using platform::UnkeptPart;
    static constexpr std::pair<UnkeptPart, const char*> Names[] = {
        {UnkeptPart::TextBoxesAndShapes, QT_TRANSLATE_NOOP("penmark::document", "текстови полета и фигури")},
        {UnkeptPart::EmbeddedObjects, QT_TRANSLATE_NOOP("penmark::document", "вградени обекти")},
        {UnkeptPart::HeadersPastSectionLimit,
         QT_TRANSLATE_NOOP("penmark::document", "колонтитулите на разделите след 1000-ния")},
        {UnkeptPart::HeadersInNotes, QT_TRANSLATE_NOOP("penmark::document", "колонтитули в бележки")},
        {UnkeptPart::NotesPastLimit, QT_TRANSLATE_NOOP("penmark::document", "бележките след 20 000-ната")},
        {UnkeptPart::NotesInHeadersAndNotes,
         QT_TRANSLATE_NOOP("penmark::document", "бележки в колонтитулите и в бележките")},
        {UnkeptPart::BookmarksCommentsAndHiddenText,
         QT_TRANSLATE_NOOP("penmark::document", "закладки, коментари и скрит текст")},
    };
    QStringList names;
    for (const UnkeptPart part : parts)
        for (const auto& [kind, name] : Names)
            if (kind == part)
                names.append(QCoreApplication::translate("penmark::document", name));
    return names.join(QStringLiteral(", "));
}

} // namespace penmark::document
