// The document and a selection in it, with the members the rest of the program
// reads and writes them through. Positions are 0-based and count characters as
// QTextCursor does (one per paragraph break, one per picture); indents are twips,
// sizes points, colours 24-bit RGB with red in the low byte. A selection attribute
// whose value differs across the selection reads as empty.
//
// A plain DocumentEditor owns a document (or borrows one) and keeps its own cursor:
// scratch work and reading formats aside use it. The window's RichTextBox has one
// whose cursor is the widget's, so that edits through it are the user's selection.
#pragma once

#include "platform/document_io.h"
#include "platform/rtf/rtf_page_setup.h"
#include "platform/text_encoding.h"

#include <QTextCursor>
#include <functional>
#include <memory>
#include <optional>

class QColor;
class QMimeData;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

namespace penmark::platform {

// 24-bit colour as the documents and the colour commands count it: red = 255, blue = 0xFF0000.
using Rgb = int;
Rgb rgbFromColor(const QColor& color);
QColor colorFromRgb(Rgb rgb);

// A paragraph's alignment. The numbers are the control's (0 left, 1 right, 2 center),
// for the places that must show one; justified text reads as 3.
enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

// The font a new document starts in.
void applyDefaultFont(QTextDocument& document);

class DocumentEditor {
public:
    // Over a document of its own, in the default font.
    DocumentEditor();
    // Over a document owned elsewhere, which must outlive the editor.
    explicit DocumentEditor(QTextDocument& document);
    virtual ~DocumentEditor();
    DocumentEditor(const DocumentEditor&) = delete;
    DocumentEditor& operator=(const DocumentEditor&) = delete;

    QTextDocument& document() const { return *doc; }
    // The selection every member below works on.
    virtual QTextCursor cursor() const;
    virtual void setCursor(const QTextCursor& cursor);

    // The whole plain text; paragraph breaks read as "\n", one character each.
    QString text() const;
    // Replaces the document with plain text, dropping all formatting.
    void setText(const QString& plain);
    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);
    int length() const;               // characters in the document (plain text length)

    int selStart() const;
    void setSelStart(int position);   // caret there, nothing selected
    int selLength() const;
    void setSelLength(int length);    // from selStart; past the end selects to the end
    void selectAll();
    QString selText() const;
    void setSelText(const QString& plain);   // caret after the new text, current attributes
    QByteArray selRtf() const;
    // The content's paragraph formats come in only with its whole paragraphs; a piece
    // of a paragraph takes the format of the paragraph it lands in.
    void setSelRtf(const QByteArray& rtfOrPlain);
    // In place of the selection as paragraphs of their own: the paragraph at the caret
    // is split so that nothing joins it, and both its parts keep its format.
    void insertParagraphs(const QByteArray& rtfOrPlain);

    std::optional<QString> selFontName() const;
    void setSelFontName(const QString& family);
    std::optional<double> selFontSize() const;
    bool setSelFontSize(double points);       // false (nothing changed) for sizes the control refuses
    bool setSelFontSize(const QString& numericText);
    std::optional<bool> selBold() const;
    void setSelBold(bool on);
    std::optional<bool> selItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> selUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> selStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<Rgb> selColor() const;
    void setSelColor(Rgb rgb);
    std::optional<Alignment> selAlignment() const;
    void setSelAlignment(Alignment alignment);
    std::optional<int> selIndent() const;           // first line's left indent, twips
    void setSelIndent(double twips);
    std::optional<int> selHangingIndent() const;    // following lines relative to the first, twips
    void setSelHangingIndent(double twips);
    std::optional<int> selRightIndent() const;
    void setSelRightIndent(double twips);
    // The format text typed at the caret takes, with nothing selected.
    void setTypingFormat(const QTextCharFormat& format);

    // Replace the content with a file of the type (Detect: RTF or text as the file says).
    // On failure the document is untouched and outcome->problem says why; outcome->notes
    // tell of a file that loaded damaged or with paragraphs cut to be edited.
    // With an encoding, the file is read as plain text in it.
    bool loadFile(const QString& path, FileType type = FileType::Detect, FileResult* outcome = nullptr,
                  std::optional<TextEncoding> encoding = std::nullopt);
    // The paper and margins the last loaded file named; empty when it named none.
    const std::optional<rtf::PageSetup>& pageOfLoadedFile() const { return loadedPage; }
    // An RTF file names the page given.
    bool saveFile(const QString& path, FileType type, FileResult* outcome = nullptr,
                  const std::optional<rtf::PageSetup>& page = std::nullopt) const;

    // The clipboard commands and undo, on the selection. A view runs them through its
    // control, which also scrolls to the caret.
    virtual void undo();
    virtual void copy();
    virtual void cut();
    virtual void paste();
    // A clipboard's or a drop's content in place of the selection, as one undoable step.
    // Returns how many paragraphs had to be cut to stay editable.
    int insertMimeData(const QMimeData& source);

protected:
    // The whole content was replaced (a load, a new RTF); a view refreshes what it keeps beside the text.
    virtual void contentReplaced() {}
    // The content was thrown away at once, which the document reports as no change of its own.
    virtual void contentCleared() {}
    // With nothing selected, a format goes to the text typed next; a view keeps its scrolling.
    virtual void mergeTypingFormat(const QTextCharFormat& format);

private:
    template <typename T, typename Get>
    std::optional<T> uniformChar(Get get) const;
    template <typename T, typename Get>
    std::optional<T> uniformBlock(Get get) const;
    void mergeSelectionFormat(const QTextCharFormat& format);
    void changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change);
    QTextCharFormat effectiveFormat(const QTextCharFormat& format) const;

    std::unique_ptr<QTextDocument> owned;
    QTextDocument* doc;
    QTextCursor own;
    std::optional<rtf::PageSetup> loadedPage;
};

} // namespace penmark::platform
