// The rich text control: the document the user edits, and the members the rest of
// the program reads and writes it through. Positions are 0-based and count
// characters as QTextCursor does (one per paragraph break, one per picture);
// indents are twips, sizes points, colours 24-bit RGB with red in the low byte.
// A selection attribute whose value differs across the selection reads as empty.
#pragma once

#include <QTextEdit>
#include <functional>
#include <optional>

#include "platform/rtf/rtf_page_setup.h"
#include "platform/text_encoding.h"

namespace penmark::platform {

class CommentMarks;

// 24-bit colour as the documents and the colour commands count it: red = 255, blue = 0xFF0000.
using Rgb = int;
Rgb rgbFromColor(const QColor& color);
QColor colorFromRgb(Rgb rgb);

// The font sizes the control takes, points.
inline constexpr double MinFontSize = 1.0;
inline constexpr double MaxFontSize = 1638.0;

// Alignment values of the control: 0 left, 1 right, 2 center (3 stands for justified text).
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustify = 3 };

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The whole plain text; paragraph breaks read as "\n", one character each.
    QString text() const;
    // Replaces the document with plain text, dropping all formatting.
    void setText(const QString& plain);
    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);

    int selStart() const;
    void setSelStart(int position);   // caret there, nothing selected
    int selLength() const;
    void setSelLength(int length);    // from selStart; past the end selects to the end
    QString selText() const;
    void setSelText(const QString& plain);   // caret after the new text, current attributes
    QByteArray selRtf() const;
    // The content's paragraph formats come in only with its whole paragraphs; a piece
    // of a paragraph takes the format of the paragraph it lands in.
    void setSelRtf(const QByteArray& rtfOrPlain);
    // In place of the selection as paragraphs of their own: the paragraph at the caret
    // is split so that nothing joins it, and both its parts keep its format.
    void insertParagraphs(const QByteArray& rtfOrPlain);
    int length() const;               // characters in the document (plain text length)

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
    std::optional<int> selAlignment() const;
    void setSelAlignment(int alignment);
    std::optional<int> selIndent() const;           // first line's left indent, twips
    void setSelIndent(double twips);
    std::optional<int> selHangingIndent() const;    // following lines relative to the first, twips
    void setSelHangingIndent(double twips);
    std::optional<int> selRightIndent() const;
    void setSelRightIndent(double twips);

    int borderStyle() const;          // 0 none, 1 single line
    void setBorderStyle(int style);
    int fontCharset() const { return charset; }
    void setFontCharset(int value) { charset = value; }

    // Replace the content with a file; type 0 RTF, 1 plain text, 2 RTF or text as the file says.
    // On failure the document is untouched and *message says why (in Bulgarian).
    // With an encoding, the file is read as plain text in it.
    bool loadFile(const QString& path, int type = 2, QString* message = nullptr,
                  std::optional<TextEncoding> encoding = std::nullopt);
    // The paper and margins the last loaded file named; empty when it named none.
    const std::optional<rtf::PageSetup>& pageOfLoadedFile() const { return loadedPage; }
    // An RTF file names the page given.
    bool saveFile(const QString& path, int type, QString* message = nullptr,
                  const std::optional<rtf::PageSetup>& page = std::nullopt) const;

    // A key pressed in the control; a handler that returns true swallows it.
    std::function<bool(QKeyEvent*)> keyDownHandler;
    // Drawn over the text after every paint of the viewport (the spelling marks),
    // with the exposed part of the viewport: never part of the document.
    std::function<void(QPainter&, const QRect&)> paintOver;

signals:
    void change();                    // every edit, also by assignment
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void gotFocus();
    // A paste was changed to fit the window (paragraphs too long to edit were cut); for the user.
    void pasteReshaped(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool startsParagraphAfterEmptyOne();
    template <typename T, typename Get>
    std::optional<T> uniformChar(Get get) const;
    template <typename T, typename Get>
    std::optional<T> uniformBlock(Get get) const;
    void mergeSelectionFormat(const QTextCharFormat& format);
    void changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change);
    QTextCharFormat effectiveFormat(const QTextCharFormat& format) const;

    int charset = 204;
    std::optional<rtf::PageSetup> loadedPage;
    CommentMarks* commentMarks;
};

} // namespace penmark::platform
