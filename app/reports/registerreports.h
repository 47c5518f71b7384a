#pragma once

namespace reports {

// The customer report: every stored customer, in table order, numbered from 1, in the report
// viewer with a count line. Without customers it shows a message instead and leaves the viewer
// alone; a table that cannot be read is told as an error.
void retcliente();

// The supplier report, the same over the suppliers.
void retfornecedor();

}  // namespace reports
