// Row definitions and the table builder: see rtf_table_reader.h.
#include "platform/rtf/rtf_table_reader.h"

#include "platform/rtf/rtf_destinations.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/units.h"

#include <QTextTable>
#include <algorithm>
#include <unordered_map>

namespace penmark::rtf {

namespace {

using platform::units::twipsToDoc;

constexpr int MaxTableColumns = 64;
// Each merge costs Qt time in the number of the table's cells; past this much work
// the remaining cells of a huge table stay unmerged, their text kept.
constexpr long long MergeWorkBudget = 20'000'000;
// Edges this close are one: writers round each row's edges their own way, and
// columns thinner than a hair line would only split the cells around them.
constexpr int EdgeTolerance = 15;
// The width Word means by a border that gives none.
constexpr int DefaultBorderWidth = 10;

enum Word {
    RowBorderTop, RowBorderLeft, RowBorderBottom, RowBorderRight, RowBorderInsideH, RowBorderInsideV,
    CellBorderTop, CellBorderLeft, CellBorderBottom, CellBorderRight,
    ParagraphBorder,
    BorderSingle, BorderDouble, BorderThick, BorderDotted, BorderDashed, BorderNone, BorderWidth, BorderColor,
    CellBackground, CellPattern, CellShading, CellTop, CellMiddle, CellBottom,
    MergeFirst, MergeNext, VMergeFirst, VMergeNext,
    RowLeft, RowGap, RowAlignLeft, RowAlignRight, RowAlignCentre,
    PadTop, PadLeft, PadBottom, PadRight, PadUnitTop, PadUnitLeft, PadUnitBottom, PadUnitRight,
    RowBackground, RowHeader, RowKeep, RowHeight, CellEdge,
    CellPadL, CellPadT, CellPadB, CellPadR, CellPadUnitL, CellPadUnitT, CellPadUnitB, CellPadUnitR,
};

const std::unordered_map<std::string_view, Word>& words()
{
    static const std::unordered_map<std::string_view, Word> table = {
        {"trbrdrt", RowBorderTop}, {"trbrdrl", RowBorderLeft}, {"trbrdrb", RowBorderBottom},
        {"trbrdrr", RowBorderRight}, {"trbrdrh", RowBorderInsideH}, {"trbrdrv", RowBorderInsideV},
        {"clbrdrt", CellBorderTop}, {"clbrdrl", CellBorderLeft}, {"clbrdrb", CellBorderBottom},
        {"clbrdrr", CellBorderRight},
        {"brdrt", ParagraphBorder}, {"brdrb", ParagraphBorder}, {"brdrl", ParagraphBorder},
        {"brdrr", ParagraphBorder}, {"brdrbtw", ParagraphBorder}, {"brdrbar", ParagraphBorder},
        {"box", ParagraphBorder}, {"chbrdr", ParagraphBorder},
        {"brdrs", BorderSingle}, {"brdrhair", BorderSingle}, {"brdrsh", BorderSingle},
        {"brdrinset", BorderSingle}, {"brdroutset", BorderSingle}, {"brdremboss", BorderSingle},
        {"brdrengrave", BorderSingle}, {"brdrframe", BorderSingle}, {"brdrwavy", BorderSingle},
        {"brdrdb", BorderDouble}, {"brdrtriple", BorderDouble}, {"brdrwavydb", BorderDouble},
        {"brdrth", BorderThick},
        {"brdrdot", BorderDotted},
        {"brdrdash", BorderDashed}, {"brdrdashsm", BorderDashed}, {"brdrdashd", BorderDashed},
        {"brdrdashdd", BorderDashed}, {"brdrdashdotstr", BorderDashed},
        {"brdrnone", BorderNone}, {"brdrnil", BorderNone}, {"brdrtbl", BorderNone},
        {"brdrw", BorderWidth}, {"brdrcf", BorderColor},
        {"clcbpat", CellBackground}, {"clcfpat", CellPattern}, {"clshdng", CellShading},
        {"clvertalt", CellTop}, {"clvertalc", CellMiddle}, {"clvertalb", CellBottom},
        {"clmgf", MergeFirst}, {"clmrg", MergeNext}, {"clvmgf", VMergeFirst}, {"clvmrg", VMergeNext},
        {"trleft", RowLeft}, {"trgaph", RowGap}, {"trql", RowAlignLeft}, {"trqr", RowAlignRight},
        {"trqc", RowAlignCentre},
        {"trpaddt", PadTop}, {"trpaddl", PadLeft}, {"trpaddb", PadBottom}, {"trpaddr", PadRight},
        {"trpaddft", PadUnitTop}, {"trpaddfl", PadUnitLeft}, {"trpaddfb", PadUnitBottom}, {"trpaddfr", PadUnitRight},
        {"trcbpat", RowBackground}, {"trhdr", RowHeader}, {"trkeep", RowKeep},
        {"trrh", RowHeight}, {"cellx", CellEdge},
        {"clpadl", CellPadL}, {"clpadt", CellPadT}, {"clpadb", CellPadB}, {"clpadr", CellPadR},
        {"clpadfl", CellPadUnitL}, {"clpadft", CellPadUnitT}, {"clpadfb", CellPadUnitB}, {"clpadfr", CellPadUnitR},
    };
    return table;
}

constexpr int PaddingInTwips = 3;   // the \trpaddf* unit for twips; 0 means "use \trgaph"

// Word writes a cell's top padding as \clpadl and its left padding as \clpadt (and
// their units likewise), and reads them so; LibreOffice follows it.
constexpr Side cellPaddingSide[] = {SideTop, SideLeft, SideBottom, SideRight};   // by \clpadl, t, b, r

bool edgesUsable(const RowDefinition& row)
{
    int previous = row.left;
    for (const CellDefinition& cell : row.cells) {
        if (cell.right <= previous || cell.right - row.left > MaxLengthTwips)
            return false;
        previous = cell.right;
    }
    return !row.cells.empty();
}

QTextFrameFormat::BorderStyle qtStyle(BorderKind kind)
{
    switch (kind) {
    case BorderKind::Double: return QTextFrameFormat::BorderStyle_Double;
    case BorderKind::Dotted: return QTextFrameFormat::BorderStyle_Dotted;
    case BorderKind::Dashed: return QTextFrameFormat::BorderStyle_Dashed;
    case BorderKind::None: return QTextFrameFormat::BorderStyle_None;
    default: return QTextFrameFormat::BorderStyle_Solid;
    }
}

// A pattern colour laid over the background at the shading's strength.
// The cell's own padding, else the row's, else \trgaph beside the text.
int cellPadding(const RowDefinition& row, int index, Side side)
{
    const int own = row.cells[index].padding[side];
    if (own >= 0)
        return own;
    if (row.padding[side] >= 0)
        return row.padding[side];
    return side == SideLeft || side == SideRight ? row.gap : 0;
}

QColor shadingColor(const CellDefinition& cell, int rowBackground, const ColorTable& colors)
{
    const int backgroundIndex = cell.background > 0 ? cell.background : rowBackground;
    QColor background = colors.at(backgroundIndex);
    const QColor pattern = colors.at(cell.pattern);
    if (cell.shading <= 0 || !pattern.isValid())
        return backgroundIndex > 0 ? background : QColor();
    if (!background.isValid())
        background = Qt::white;
    const double share = qBound(0, cell.shading, 10000) / 10000.0;
    auto mix = [share](int over, int under) { return int(over * share + under * (1 - share) + 0.5); };
    return QColor(mix(pattern.red(), background.red()), mix(pattern.green(), background.green()),
                  mix(pattern.blue(), background.blue()));
}

void applyBorder(QTextTableCellFormat& format, Side side, const BorderDefinition& border, const ColorTable& colors)
{
    const bool none = border.kind == BorderKind::None;
    int width = none ? 0 : (border.width > 0 ? border.width : DefaultBorderWidth);
    if (border.kind == BorderKind::Thick)
        width *= 2;
    if (border.kind == BorderKind::Double)
        width *= 3;   // two lines and the space between them
    const QColor color = colors.at(border.color);
    const QBrush brush(color.isValid() ? color : QColor(Qt::black));
    const double doc = twipsToDoc(width);
    switch (side) {
    case SideTop:
        format.setTopBorder(doc), format.setTopBorderStyle(qtStyle(border.kind)), format.setTopBorderBrush(brush);
        break;
    case SideLeft:
        format.setLeftBorder(doc), format.setLeftBorderStyle(qtStyle(border.kind)), format.setLeftBorderBrush(brush);
        break;
    case SideBottom:
        format.setBottomBorder(doc), format.setBottomBorderStyle(qtStyle(border.kind)), format.setBottomBorderBrush(brush);
        break;
    case SideRight:
        format.setRightBorder(doc), format.setRightBorderStyle(qtStyle(border.kind)), format.setRightBorderBrush(brush);
        break;
    }
}

} // namespace

bool RowDefinitionReader::handle(std::string_view name, bool hasParameter, int parameter)
{
    const auto it = words().find(name);
    if (it == words().end())
        return false;
    const bool on = !hasParameter || parameter != 0;
    const Word word = it->second;
    if (word <= RowBorderInsideV) {
        border = &row.borders[word - RowBorderTop];
        *border = BorderDefinition{true};
    } else if (word <= CellBorderRight) {
        border = &current.borders[word - CellBorderTop];
        *border = BorderDefinition{true};
    } else if (word == ParagraphBorder) {
        // A paragraph's or a character's border: its words are the paragraph reader's.
        border = nullptr;
        return false;
    } else if (word >= BorderSingle && word <= BorderColor) {
        if (!border)
            return false;
        static constexpr BorderKind kinds[] = {BorderKind::Single, BorderKind::Double, BorderKind::Thick,
                                               BorderKind::Dotted, BorderKind::Dashed, BorderKind::None};
        if (word == BorderWidth)
            border->width = qBound(0, parameter, 255);
        else if (word == BorderColor)
            border->color = parameter;
        else
            border->kind = kinds[word - BorderSingle];
    } else if (word >= PadTop && word <= PadRight) {
        row.padding[word - PadTop] = paddingUnits[word - PadTop] == PaddingInTwips ? qBound(0, parameter, MaxLengthTwips) : -1;
        rawPadding[word - PadTop] = parameter;
    } else if (word >= PadUnitTop && word <= PadUnitRight) {
        const int side = word - PadUnitTop;
        paddingUnits[side] = parameter;
        row.padding[side] = parameter == PaddingInTwips ? qBound(0, rawPadding[side], MaxLengthTwips) : -1;
    } else if (word >= CellPadL && word <= CellPadR) {
        const Side side = cellPaddingSide[word - CellPadL];
        current.rawPadding[side] = qBound(0, parameter, MaxLengthTwips);
        current.padding[side] = current.paddingUnits[side] == PaddingInTwips || current.paddingUnits[side] < 0
                                    ? current.rawPadding[side] : -1;
    } else if (word >= CellPadUnitL && word <= CellPadUnitR) {
        const Side side = cellPaddingSide[word - CellPadUnitL];
        current.paddingUnits[side] = parameter;
        current.padding[side] = parameter == PaddingInTwips && current.rawPadding[side] >= 0 ? current.rawPadding[side] : -1;
    } else {
        switch (word) {
        case CellBackground: current.background = parameter; break;
        case CellPattern: current.pattern = parameter; break;
        case CellShading: current.shading = parameter; break;
        case CellTop: current.verticalAlign = 0; break;
        case CellMiddle: current.verticalAlign = 1; break;
        case CellBottom: current.verticalAlign = 2; break;
        case MergeFirst: current.mergeFirst = on; break;
        case MergeNext: current.mergeNext = on; break;
        case VMergeFirst: current.vmergeFirst = on; break;
        case VMergeNext: current.vmergeNext = on; break;
        case RowLeft: row.left = qBound(-MaxLengthTwips, parameter, MaxLengthTwips); break;
        case RowGap: row.gap = qBound(0, parameter, MaxLengthTwips); break;
        case RowAlignLeft: row.align = 0; break;
        case RowAlignRight: row.align = 1; break;
        case RowAlignCentre: row.align = 2; break;
        case RowBackground: row.background = parameter; break;
        case RowHeader: row.header = on; break;
        case RowKeep: row.keep = on; break;
        case RowHeight: row.height = qBound(-MaxLengthTwips, parameter, MaxLengthTwips); break;
        case CellEdge: endCell(parameter); break;
        default: break;
        }
    }
    return true;
}

void RowDefinitionReader::endCell(int right)
{
    border = nullptr;
    if (int(row.cells.size()) < MaxTableColumns) {
        current.right = right;
        row.cells.push_back(current);
    }
    current = CellDefinition();
}

QTextTableFormat tableFormatFor(const RowDefinition& row)
{
    // Borders are the cells' own, drawn by Qt where neighbours share them; a table
    // whose file gives none has none.
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    format.setAlignment(alignments[row.align]);
    if (row.align == 0)
        format.setLeftMargin(twipsToDoc(row.left));
    return format;
}

TableBuilder::TableBuilder(QTextTable* table, const RowDefinition& first)
    : table(table), splitBudget(MergeWorkBudget)
{
    if (edgesUsable(first)) {
        left = first.left;
        for (const CellDefinition& cell : first.cells)
            edges.push_back(cell.right);
    }
    updateWidths();
    rowDefinition = first;
}

int TableBuilder::columnsFor(const RowDefinition& first)
{
    return edgesUsable(first) ? int(first.cells.size()) : qMax(1, int(first.cells.size()));
}

void TableBuilder::beginRow(int rowIndex, const RowDefinition& definition)
{
    row = rowIndex;
    nextColumn = 0;
    cellColumns.clear();
    rowDefinition = definition;
    rowHasEdges = edgesUsable(definition);
    if (!rowHasEdges || edges.empty())
        return;
    bool changed = false;
    for (const CellDefinition& cell : definition.cells) {
        if (!hasEdge(cell.right) && int(edges.size()) < MaxTableColumns && splitBudget > 0) {
            addEdge(cell.right);
            changed = true;
        }
    }
    if (changed)
        updateWidths();
}

void TableBuilder::addEdge(int right)
{
    const auto at = std::lower_bound(edges.begin(), edges.end(), right);
    const int column = int(at - edges.begin());
    edges.insert(at, right);
    if (column >= table->columns()) {
        table->appendColumns(1);
        return;
    }
    splitColumn(column);
}

// The new column goes after the one it splits, so that earlier rows keep their text
// in the left half and the right half joins it.
void TableBuilder::splitColumn(int column)
{
    table->insertColumns(column + 1, 1);
    splitBudget -= (long long)table->rows() * table->columns();
    for (int r = 0; r < row && splitBudget > 0; ++r) {
        const QTextTableCell cell = table->cellAt(r, column);
        if (cell.row() != r || cell.column() + cell.columnSpan() != column + 1)
            continue;   // covered from above, or already widened by Qt
        table->mergeCells(cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan() + 1);
        splitBudget -= (long long)table->rows() * table->columns();
    }
}

void TableBuilder::updateWidths()
{
    if (edges.empty())
        return;
    QTextTableFormat format = table->format();
    QList<QTextLength> widths;
    int previous = left;
    for (const int right : edges) {
        widths.append(QTextLength(QTextLength::FixedLength, twipsToDoc(right - previous)));
        previous = right;
    }
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
}

bool TableBuilder::hasEdge(int right) const
{
    const auto at = std::lower_bound(edges.begin(), edges.end(), right - EdgeTolerance);
    return at != edges.end() && *at <= right + EdgeTolerance;
}

int TableBuilder::columnOf(int right) const
{
    const auto at = std::lower_bound(edges.begin(), edges.end(), right - EdgeTolerance);
    return at == edges.end() ? int(edges.size()) - 1 : int(at - edges.begin());
}

QTextCursor TableBuilder::enterCell(int index)
{
    const bool byEdges = rowHasEdges && !edges.empty() && index < int(rowDefinition.cells.size());
    const CellDefinition cellDefinition = index < int(rowDefinition.cells.size()) ? rowDefinition.cells[index] : CellDefinition();
    int first = nextColumn;
    int last = byEdges ? qMax(first, columnOf(rowDefinition.cells[index].right)) : first;
    if (last >= table->columns()) {
        if (table->columns() >= MaxTableColumns) {
            // The rest of the row's text stays in its last cell.
            cellColumns.push_back(table->columns() - 1);
            return table->cellAt(row, table->columns() - 1).lastCursorPosition();
        }
        table->appendColumns(last + 1 - table->columns());
    }
    const bool joinsLeft = cellDefinition.mergeNext && index > 0 && !cellColumns.empty()
                           && table->cellAt(row, cellColumns.back()).row() == row;
    if (joinsLeft)
        first = cellColumns.back();
    cellColumns.push_back(first);
    nextColumn = last + 1;
    if (last > first && splitBudget > 0) {
        table->mergeCells(row, first, 1, last - first + 1);
        splitBudget -= (long long)table->rows() * table->columns();
    }
    // Qt loses cells when columns are added beside a cell spanning rows, so cells
    // join those above them only once the table is whole.
    if (cellDefinition.vmergeNext && row > 0)
        verticalMerges.push_back({row, first});
    const QTextTableCell cell = table->cellAt(row, first);
    // Text of a cell merged into another follows what that cell holds.
    return joinsLeft ? cell.lastCursorPosition() : cell.firstCursorPosition();
}

void TableBuilder::finishTable()
{
    // Merges down have a budget of their own: the cells merged across in a long table
    // must not leave none for them.
    splitBudget = MergeWorkBudget;
    for (const auto& [mergedRow, column] : verticalMerges) {
        if (mergedRow >= table->rows() || splitBudget <= 0)
            break;
        const QTextTableCell cell = table->cellAt(mergedRow, column);
        const QTextTableCell above = table->cellAt(mergedRow - 1, column);
        if (cell.row() != mergedRow || cell.column() != column || above.column() != column
            || above.columnSpan() != cell.columnSpan())
            continue;
        table->mergeCells(above.row(), column, mergedRow - above.row() + 1, cell.columnSpan());
        splitBudget -= (long long)table->rows() * table->columns();
    }
    verticalMerges.clear();
}

void TableBuilder::finishRow(const RowDefinition& definition, const ColorTable& colors)
{
    // A row defined after its cells (as nested tables are) gives the table its edges
    // once its cells have taken a column each.
    if (edges.empty() && edgesUsable(definition) && table->columns() <= int(definition.cells.size())) {
        if (table->columns() < int(definition.cells.size()))
            table->appendColumns(int(definition.cells.size()) - table->columns());
        left = definition.left;
        for (const CellDefinition& cell : definition.cells)
            edges.push_back(cell.right);
        updateWidths();
    }
    const int count = qMin(int(cellColumns.size()), int(definition.cells.size()));
    for (int i = 0; i < count; ++i) {
        QTextTableCell cell = table->cellAt(row, cellColumns[i]);
        if (cell.row() != row || (i > 0 && cellColumns[i] == cellColumns[i - 1]))
            continue;   // merged into the cell above or to the left: that one's format holds
        const QTextTableCellFormat format = cellFormat(definition, i, colors);
        static const QTextTableCellFormat plain;
        if (format != plain)
            cell.setFormat(format);
    }
    if (definition.header && table->format().headerRowCount() == row) {
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(row + 1);
        table->setFormat(format);
    }
}

QTextTableCellFormat TableBuilder::cellFormat(const RowDefinition& definition, int index, const ColorTable& colors) const
{
    const CellDefinition& cell = definition.cells[index];
    QTextTableCellFormat format;
    // The text of a row starts on one line: the cells pad their tops alike, as much
    // as the cell that pads most.
    int top = 0;
    for (int i = 0; i < int(definition.cells.size()); ++i)
        top = qMax(top, cellPadding(definition, i, SideTop));
    const int paddings[] = {top, cellPadding(definition, index, SideLeft), cellPadding(definition, index, SideBottom),
                            cellPadding(definition, index, SideRight)};
    // The table pads nothing itself; a cell that pads nothing needs no format of its own.
    if (paddings[SideTop] > 0)
        format.setTopPadding(twipsToDoc(paddings[SideTop]));
    if (paddings[SideLeft] > 0)
        format.setLeftPadding(twipsToDoc(paddings[SideLeft]));
    if (paddings[SideBottom] > 0)
        format.setBottomPadding(twipsToDoc(paddings[SideBottom]));
    if (paddings[SideRight] > 0)
        format.setRightPadding(twipsToDoc(paddings[SideRight]));
    const bool lastCell = index + 1 == int(definition.cells.size());
    for (int side = SideTop; side <= SideRight; ++side) {
        BorderDefinition border = cell.borders[side];
        if (!border.given) {
            // The row's own borders: its outer edges, and the lines between its cells.
            static constexpr int InsideVertical = 5;
            const bool inside = (side == SideLeft && index > 0) || (side == SideRight && !lastCell);
            border = definition.borders[inside ? InsideVertical : side];
        }
        if (border.given && border.kind != BorderKind::None)
            applyBorder(format, Side(side), border, colors);
    }
    if (definition.height != 0)
        format.setProperty(RowHeightProperty, definition.height);
    if (definition.keep)
        format.setProperty(RowKeepProperty, true);
    if (const QColor shade = shadingColor(cell, definition.background, colors); shade.isValid())
        format.setBackground(shade);
    static constexpr QTextCharFormat::VerticalAlignment vertical[] = {
        QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle, QTextCharFormat::AlignBottom};
    if (cell.verticalAlign != 0)
        format.setVerticalAlignment(vertical[cell.verticalAlign]);
    return format;
}

} // namespace penmark::rtf
