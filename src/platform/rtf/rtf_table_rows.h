// How many rows a table in RTF has, told ahead of reading them. Qt adds rows to
// a table in time that grows with the table, and removes unused ones in time
// that grows with both: a table read row by row, or grown in doubling batches and
// trimmed, takes minutes at a few thousand rows. Knowing the count lets the
// reader add the rows in one batch with none left over.
#pragma once

#include <QByteArrayView>

namespace penmark::rtf {

// The \row words from the start of `rest` up to the end of the table: the first
// paragraph that ends outside a table (\par with no \intbl since the last \pard),
// or the end of the group the table is in.
int rowsAhead(QByteArrayView rest);

} // namespace penmark::rtf
