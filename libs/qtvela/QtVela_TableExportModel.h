#ifndef QtVela_TableExportModelH
#define QtVela_TableExportModelH

#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! One column or row size rule of an exported table. */
struct QTVELA_EXPORT TableExportSizeFormat {
	double	size = 0;
	double	fixedSize = 0;
	/*! CellSizeFormater::FormatType: 0 TableWidth, 1 AutoMinimum, 2 Fixed, 3 Unknown. */
	int		format = 0;
};

/*! One cell of an exported table. Every cell of a merged range carries the range's spans. */
struct QTVELA_EXPORT TableExportCell {
	QString		text;
	unsigned	alignment = 1;
	QColor		backgroundColor = Qt::transparent;
	bool		verticalText = false;
	double		leftMargin = 0;
	double		rightMargin = 0;
	double		topMargin = 0;
	double		bottomMargin = 0;
	double		verticalOffset = 0;
	double		leftBorderWidth = 0;
	double		rightBorderWidth = 0;
	double		topBorderWidth = 0;
	double		bottomBorderWidth = 0;
	/*! Inside a merged range and not its origin. */
	bool		covered = false;
	/*! Top-left cell of a merged range. */
	bool		isMergeOrigin = false;
	unsigned	rowSpan = 1;
	unsigned	colSpan = 1;
};

/*! A plain snapshot of a report table for the export writers; cells indexed [row][column]. */
struct QTVELA_EXPORT TableExportModel {
	unsigned	rows = 0;
	unsigned	cols = 0;
	unsigned	headerRows = 0;
	int			sizeWidth = -1;
	int			sizeHeight = -1;
	double		spacing = 0;
	double		margin = 0;
	double		outerFrameWidth = 0;
	double		innerFrameWidth = 0;
	QColor		background = Qt::transparent;
	QFont		defaultFont;
	QString		defaultStyleSheet;
	std::vector<TableExportSizeFormat>			columnFormats;
	std::vector<TableExportSizeFormat>			rowFormats;
	std::vector<std::vector<TableExportCell>>	cells;
};

} // namespace QtVela

#endif // QtVela_TableExportModelH
