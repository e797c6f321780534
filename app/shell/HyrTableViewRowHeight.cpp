#include "HyrTableViewRowHeight.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

void setTableViewRowHeight(QTableView * tableView, bool doubledMargin) {
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	// the minimum applies before doubling: a doubled margin is at least 6 pixels
	int margin = std::max(static_cast<int>(0.2 * lineSpacing), 3);
	if (doubledMargin)
		margin *= 2;
	tableView->verticalHeader()->setDefaultSectionSize(lineSpacing + margin);
}
