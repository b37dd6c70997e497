// How many rows a table in RTF has, told ahead of reading them. Qt adds rows to
// a table in time that grows with the table, and removes unused ones in time
// that grows with both: a table read row by row, or grown in doubling batches and
// trimmed, takes minutes at a few thousand rows. Knowing the count lets the
// reader add the rows in one batch with none left over.
#pragma once

#include "platform/rtf/rtf_table_reader.h"

#include <QByteArrayView>

namespace penmark::rtf {

// The \row words from the start of `rest` up to the end of the table: the first
// paragraph that ends outside a table (\par with no \intbl since the last \pard),
// or the end of the group the table is in.
int rowsAhead(QByteArrayView rest);

// The definition the row whose cells `rest` begins with ends with: the last \trowd ...
// before its \row. Writers may state a row's edges only after its cells (Word repeats
// them there); a row that states none keeps `current`, the one in force. Nested
// tables' definitions are theirs and not looked at.
RowDefinition rowDefinitionAhead(QByteArrayView rest, const RowDefinition& current);

} // namespace penmark::rtf
