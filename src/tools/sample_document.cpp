#include "tools/sample_document.h"

#include "document/file_messages.h"
#include "layout/page_settings.h"
#include "platform/data_files.h"
#include "platform/picture_store.h"
#include "platform/document_editor.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace penmark::tools {
namespace {

constexpr platform::Rgb Red = 255;
constexpr platform::Rgb Black = 0;
const QString PictureName = QStringLiteral("demo.jpg");
const QString Crlf = QStringLiteral("\r\n");

struct Piece {
    QString text;
    int size;
    bool bold;
    bool italic;
    bool underline;
    platform::Alignment alignment;
};

// The opening word starts with a Latin capital T among Cyrillic letters: the sample
// shows a word that looks Cyrillic and is not, as users' own documents often hold.
QString introduction()
{
    return QStringLiteral("Tова е пример, който демонстрира формиране на текст за справки, отчети ")
        + QStringLiteral("и различни документи според нуждите на потребителя.") + Crlf
        + QString(50, QChar(0x2014)) + Crlf + Crlf + Crlf;
}

void insertPieces(platform::DocumentEditor& text, std::initializer_list<Piece> pieces)
{
    for (const Piece& p : pieces)
        InsertStyledText(text, p.text, p.size, p.bold, p.italic, p.underline, p.alignment);
}

void insertText(platform::DocumentEditor& text)
{
    const QString normal = QStringLiteral("   Това е нормален текст. ");
    text.setSelFontName(QStringLiteral("Times New Roman"));
    insertPieces(text, {{introduction(), 10, false, false, false, platform::Alignment::Left}});
    text.setSelColor(Red);
    insertPieces(text, {
        {QStringLiteral("Заглавие") + Crlf + Crlf, 20, true, false, true, platform::Alignment::Center},
        {QStringLiteral("това е дясно подреден текст") + Crlf, 16, true, false, false, platform::Alignment::Right},
        {QStringLiteral("за илюстриране на примера") + Crlf, 16, true, false, false, platform::Alignment::Right},
    });
    text.setSelColor(Black);
    insertPieces(text, {
        {QStringLiteral("това е ляво подреден текст") + Crlf, 16, true, false, false, platform::Alignment::Left},
        {QStringLiteral("за илюстриране на примера") + Crlf + Crlf, 16, true, false, false, platform::Alignment::Left},
    });
    text.setSelFontName(QStringLiteral("Courier New Cyr"));
    insertPieces(text, {
        {normal, 16, true, false, false, platform::Alignment::Left},
        {normal + QStringLiteral("Може да се добави нов текст, който да продължи на същия ред. ")
             + QStringLiteral("Ако редът е по-дълъг, текстът автоматично се прехърля на следващия ред.") + Crlf + Crlf,
         16, false, false, false, platform::Alignment::Left},
        {QStringLiteral("   Забележка: можете да ползвате части от този код за свои нужди. ")
             + QStringLiteral("Ако имате идеи за подобрение или направите такива, може да ги споделите на "),
         8, false, true, false, platform::Alignment::Left},
        {QStringLiteral("penmark@example.org") + Crlf, 10, true, false, false, platform::Alignment::Left},
    });
}

bool insertPicture(platform::DocumentEditor& text, QString* problem)
{
    const QString path = samplePicturePath();
    QString error;
    std::optional<QTextImageFormat> picture;
    platform::PictureFailure failure = platform::PictureFailure::None;
    if (path.isEmpty())
        error = QCoreApplication::translate("penmark::tools", "Картината „%1“ не е намерена до програмата, нито в текущата папка.").arg(PictureName);
    else if (!(picture = platform::storePictureFile(text.document(), path, &failure)))
        error = document::pictureFailureMessage(failure, path);
    if (!picture) {
        if (problem)
            *problem = QCoreApplication::translate("penmark::tools", "Примерът е създаден без картина. %1").arg(error);
        return false;
    }
    QTextCursor cursor = text.cursor();
    cursor.insertImage(*picture);
    text.setCursor(cursor);
    return true;
}

} // namespace

void InsertStyledText(platform::DocumentEditor& text, const QString& piece, int size, bool bold, bool italic,
                      bool underline, platform::Alignment alignment)
{
    text.setSelFontSize(double(size));
    text.setSelBold(bold);
    text.setSelItalic(italic);
    text.setSelUnderline(underline);
    text.setSelAlignment(alignment);
    text.setSelText(piece);
}

QString samplePicturePath() { return platform::findDataFile(PictureName); }

bool buildSampleDocument(platform::DocumentEditor& text, layout::PageSettings& settings, QString* problem)
{
    QTextDocument& document = text.document();
    // Building the sample is not an edit the user could undo piece by piece.
    document.setUndoRedoEnabled(false);
    text.setText(QString());
    text.setTypingFormat(QTextCharFormat());
    settings.orientation = platform::Orientation::Portrait;
    insertText(text);
    const bool complete = insertPicture(text, problem);
    text.setSelStart(0);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return complete;
}

} // namespace penmark::tools
