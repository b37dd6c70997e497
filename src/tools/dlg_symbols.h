// The symbol table: the 256 codes of Windows-1251 in a grid of 20 × 13 cells shown
// in a chosen font; a click enlarges a cell, "Вмъква" inserts its character at the
// selection and leaves the dialog open. Modeless; it deletes itself when it closes.
#pragma once

#include <QDialog>
#include <QRect>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::tools {

constexpr int SymbolCount = 256;

// What cell `code` shows and inserts; empty for NUL, the control codes and the unassigned 152.
QString symbolText(int code);
// The cells' places in twips inside the grid: 330-twip cells, a new row where the
// previous cell reaches the grid's width of 6600.
std::array<QRect, SymbolCount> symbolCellPlaces();

class DlgSymbols : public QDialog {
    Q_OBJECT
public:
    DlgSymbols(platform::DocumentEditor& text, QWidget* parent = nullptr);

    int selIndex() const { return chosen; }
    QComboBox* comFont() const { return fontBox; }
    QLabel* lblSymbol(int code) const { return cells.at(std::size_t(code)); }
    QFrame* framSymbol() const { return enlarged; }
    QLabel* lblSymbolHigh() const { return enlargedLabel; }
    QWidget* box() const { return gridFrame; }
    // A length in twips as pixels on this dialog's screen.
    int pixels(int twips) const;

public slots:
    void comFontClick();
    void lblSymbolClick(int index);
    void cmdOKClick();
    void cmdCancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* widget, int left, int top, int width, int height) const;
    void layoutSymbols();
    void fillSymbols();
    void formLoad();
    int startingFontIndex() const;
    void moveEnlargedView();

    platform::DocumentEditor& text;
    QComboBox* fontBox = nullptr;
    QWidget* gridFrame = nullptr;
    QWidget* cellHolder = nullptr;
    std::array<QLabel*, SymbolCount> cells{};
    QFrame* enlarged = nullptr;
    QLabel* enlargedLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int chosen = 0;
};

} // namespace penmark::tools
