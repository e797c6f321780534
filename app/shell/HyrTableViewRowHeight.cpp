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
	const int height = lineSpacing + margin;
	// the header's minimum (from the style and its font) would raise a small row height
	QHeaderView * header = tableView->verticalHeader();
	if (header->minimumSectionSize() > height)
		header->setMinimumSectionSize(height);
	header->setDefaultSectionSize(height);
}
