#include "platform/comment_marks.h"

#include "platform/document_parts.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_tokenizer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <map>

namespace penmark::platform {

namespace {

using rtf::Token;

// Light yellow, as comment marks usually are: the text stays readable over it.
const QColor CommentBackground(255, 240, 170);

// The text of a piece of RTF, read as Penmark reads a file in the user's code page.
QString plainTextOf(QByteArrayView rtfBody)
{
    QTextDocument scratch;
    rtf::readRtfDocument(scratch, "{\\rtf1\\ansi\\ansicpg1251 " + rtfBody.toByteArray() + '}');
    return scratch.toPlainText().simplified();
}

// What a kept piece says of comments, and where in the document it stands.
struct PieceReader {
    std::map<QString, int> starts, ends;   // by the comment's id: the position of the text after the piece
    QList<Comment> marked;                 // the comments whose marks (\chatn) were seen
    QList<QString> markIds;                // their ids, from \atnref

    void read(QByteArrayView piece, int position)
    {
        rtf::Tokenizer tokens(piece);
        QString author;
        for (Token token = tokens.next(); token.type != Token::Type::End; token = tokens.next()) {
            if (token.type != Token::Type::ControlWord)
                continue;
            if (token.word == "atrfstart" || token.word == "atrfend") {
                (token.word == "atrfstart" ? starts : ends)[groupText(tokens)] = position;
            } else if (token.word == "atnauthor") {
                author = plainTextOf(groupBytes(tokens));
            } else if (token.word == "chatn") {
                marked.append({position, position, author, {}});
                markIds.append(QString());
            } else if (token.word == "annotation" && !marked.isEmpty()) {
                const QByteArray body = groupBytes(tokens).toByteArray();
                marked.last().text = plainTextOf(body);
                const qsizetype ref = body.indexOf("\\atnref");
                if (ref >= 0)
                    markIds.last() = QString::fromLatin1(body.mid(ref + 7, body.indexOf('}', ref) - ref - 7)).trimmed();
            }
        }
    }
    // The bytes from here to the end of the group the tokenizer is in.
    static QByteArrayView groupBytes(rtf::Tokenizer& tokens)
    {
        const qsizetype from = tokens.position();
        int depth = 1;
        for (Token token = tokens.next(); token.type != Token::Type::End; token = tokens.next()) {
            depth += token.type == Token::Type::GroupStart ? 1 : token.type == Token::Type::GroupEnd ? -1 : 0;
            if (depth == 0)
                return tokens.data().sliced(from, token.offset - from);
        }
        return tokens.data().sliced(from);
    }
    static QString groupText(rtf::Tokenizer& tokens) { return QString::fromLatin1(groupBytes(tokens)).trimmed(); }
};

} // namespace

QList<Comment> commentsOf(const QTextDocument& body)
{
    PieceReader pieces;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QByteArray piece = it.fragment().charFormat().property(KeptRtfProperty).toByteArray();
            if (piece.contains("\\atrf") || piece.contains("\\chatn"))
                pieces.read(piece, it.fragment().position());
        }
    }
    QList<Comment> comments = pieces.marked;
    for (qsizetype i = 0; i < comments.size(); ++i) {
        Comment& comment = comments[i];
        const QString& id = pieces.markIds[i];
        const auto start = pieces.starts.find(id);
        const auto end = pieces.ends.find(id);
        if (!id.isEmpty() && start != pieces.starts.end() && end != pieces.ends.end() && start->second < end->second) {
            comment.from = start->second;
            comment.to = end->second;
        } else {
            comment.from = qMax(0, comment.to - 1);   // a comment on a point: the character before its mark
        }
    }
    return comments;
}

QString commentTextAt(const QTextDocument& body, int position)
{
    for (const Comment& comment : commentsOf(body)) {
        if (position >= comment.from && position < comment.to)
            return comment.author.isEmpty() ? comment.text : comment.author + QStringLiteral(": ") + comment.text;
    }
    return {};
}

CommentMarks::CommentMarks(QTextEdit& edit) : QObject(&edit), edit(edit) {}

void CommentMarks::refresh()
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const Comment& comment : commentsOf(*edit.document())) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(edit.document());
        mark.cursor.setPosition(comment.from);
        mark.cursor.setPosition(comment.to, QTextCursor::KeepAnchor);
        mark.format.setBackground(CommentBackground);
        marks.append(mark);
    }
    edit.setExtraSelections(marks);
}

} // namespace penmark::platform
