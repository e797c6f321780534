#ifndef HyrTableViewRowHeightH
#define HyrTableViewRowHeightH

class QTableView;

/*! The row height of the program's tables: the line spacing l of the application font plus a
	margin of max(int(0.2 l), 3) pixels, twice that margin with 'doubledMargin'. Call once after
	building the table.
*/
void setTableViewRowHeight(QTableView * tableView, bool doubledMargin);

#endif // HyrTableViewRowHeightH
