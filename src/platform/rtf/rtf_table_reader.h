// Tables read from RTF: the row definition that \trowd ... \cellx builds, and the
// builder that lays each row's cells onto one QTextTable. The table's columns are
// the union of all rows' cell edges; a cell spans the columns between its edges,
// and merged cells become one QTextTable cell.
#pragma once

#include <QTextCursor>
#include <QTextTableCellFormat>
#include <QTextTableFormat>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

class QTextTable;

namespace penmark::rtf {

class ColorTable;

// What Qt's tables have no place for, kept on the formats of a row's cells so that the
// writer puts it back: the row's height in twips (\trrh: at least, or exactly when
// negative) and whether the row stays on one page (\trkeep).
constexpr int RowHeightProperty = QTextFormat::UserProperty + 0x1301;
constexpr int RowKeepProperty = QTextFormat::UserProperty + 0x1302;
// On the empty paragraph Qt keeps before a table that begins the document or a cell:
// it stands for nothing in the file, so it takes no room on the page.
constexpr int TableLeadBlockProperty = QTextFormat::UserProperty + 0x1303;

enum class BorderKind { None, Single, Double, Thick, Dotted, Dashed };
enum Side { SideTop, SideLeft, SideBottom, SideRight };

struct BorderDefinition {
    bool given = false;
    BorderKind kind = BorderKind::None;
    int width = 0;   // twips; 0 for the writers' default hairline
    int color = 0;   // index into the colour table, 0 for automatic
};

struct CellDefinition {
    int right = 0;   // the cell's right edge, twips from the text column's left
    std::array<BorderDefinition, 4> borders;   // by Side
    int background = 0, pattern = 0, shading = 0;   // \clcbpat, \clcfpat, \clshdng (hundredths of a percent)
    int verticalAlign = 0;   // 0 top, 1 centre, 2 bottom
    bool mergeFirst = false, mergeNext = false;     // \clmgf, \clmrg
    bool vmergeFirst = false, vmergeNext = false;   // \clvmgf, \clvmrg
    std::array<int, 4> padding{-1, -1, -1, -1};       // \clpad*, twips by Side; -1 for the row's
    std::array<int, 4> rawPadding{-1, -1, -1, -1};    // as given, before its unit
    std::array<int, 4> paddingUnits{-1, -1, -1, -1};  // \clpadf*; -1 when the file names none
};

struct RowDefinition {
    int left = 0;    // \trleft
    int gap = 0;     // \trgaph: half the space between cells
    int align = 0;   // 0 left, 1 right, 2 centre
    std::array<int, 4> padding{-1, -1, -1, -1};   // \trpadd*, twips; -1 for \trgaph's
    std::array<BorderDefinition, 6> borders;      // top, left, bottom, right, inside horizontal, inside vertical
    int background = 0;   // \trcbpat
    bool header = false;  // \trhdr
    bool keep = false;    // \trkeep
    int height = 0;       // \trrh
    std::vector<CellDefinition> cells;
};

// Collects the row and cell properties of one row as the control words come.
class RowDefinitionReader {
public:
    // False when the word is none of the table's.
    bool handle(std::string_view word, bool hasParameter, int parameter);
    void reset() { row = RowDefinition(); current = CellDefinition(); border = nullptr; }
    // Paragraph borders follow: \brdr* words no longer describe the table's.
    void releaseBorder() { border = nullptr; }
    const RowDefinition& definition() const { return row; }

private:
    void endCell(int right);
    RowDefinition row;
    CellDefinition current;
    BorderDefinition* border = nullptr;   // the border the next \brdr* words describe
    std::array<int, 4> paddingUnits{0, 0, 0, 0};
    std::array<int, 4> rawPadding{0, 0, 0, 0};
};

QTextTableFormat tableFormatFor(const RowDefinition& row);

// Lays rows onto a table the reader grows. Columns split where a row has an edge
// that earlier rows did not; the cells already there then span both halves.
class TableBuilder {
public:
    TableBuilder(QTextTable* table, const RowDefinition& first);
    static int columnsFor(const RowDefinition& first);

    void beginRow(int row, const RowDefinition& definition);
    // Where the content of the row's cell `index` goes, merging its cells first.
    QTextCursor enterCell(int index);
    // The cell formats, once the row is done (some writers define a row after its cells).
    void finishRow(const RowDefinition& definition, const ColorTable& colors);
    // Once the table has all its rows and columns.
    void finishTable();

private:
    void addEdge(int right);
    void splitColumn(int column);
    void updateWidths();
    bool hasEdge(int right) const;
    int columnOf(int right) const;
    QTextTableCellFormat cellFormat(const RowDefinition& definition, int index, const ColorTable& colors) const;

    QTextTable* table;
    std::vector<int> edges;   // right edges of the grid's columns, rising
    int left = 0;
    int row = 0;
    int nextColumn = 0;       // the first grid column the row's next cell may take
    std::vector<int> cellColumns;   // the first grid column of each of the row's cells
    RowDefinition rowDefinition;
    bool rowHasEdges = false;   // the row's edges can place its cells
    std::vector<std::pair<int, int>> verticalMerges;   // row and column of each cell joining the one above
    long long splitBudget;    // merges left for splitting columns of earlier rows
};

// One open table while reading: where the text goes in it.
struct TableLevel {
    QTextTable* table = nullptr;
    std::optional<TableBuilder> builder;
    int row = 0;
    int expectedRows = 0;     // the rows counted ahead when the table began (nested tables: none)
    int cell = 0;             // the row's cell the text goes to, counted as the file counts them
    bool rowEnded = false;    // the next cell content starts a new row
    bool cellEnded = false;   // the next cell content goes to the next cell
    QTextTable* lastInner = nullptr;   // the last table read inside the current cell
};

} // namespace penmark::rtf
