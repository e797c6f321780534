#ifndef QtVela_SemanticDocumentH
#define QtVela_SemanticDocumentH

#include <vector>

#include <QByteArray>
#include <QFont>
#include <QString>

#include "QtVela_Export.h"
#include "QtVela_TableExportModel.h"

namespace QtVela {

/*! One content block of an exported report frame: a text, a table, a chart or a picture, with
	the layout of the item that produced it (device pixels of the layout).
*/
struct QTVELA_EXPORT SemanticBlock {
	enum Kind {
		/*! An item without an export form of its own; writers skip it. */
		Other		= 0,
		Text		= 1,
		Table		= 2,
		Chart		= 3,
		Image		= 4,
		PageBreak	= 5
	};

	Kind				kind = Other;
	/*! Class name of the producing item. */
	QString				sourceType;
	QString				text;
	/*! Preferred over text by the writers when not empty. */
	QString				html;
	TableExportModel	table;
	QString				imagePath;
	QByteArray			pngData;
	QByteArray			svgData;
	QString				caption;
	double				width = -1;
	double				height = -1;
	double				spaceBefore = 0;
	double				spaceAfter = 0;
	bool				noYStep = false;
};

/*! One placed frame (or page part of a split frame) of the print layout. */
struct QTVELA_EXPORT SemanticFrame {
	int							frameKind = 0;
	/*! 1-based page of the print layout. */
	int							page = 0;
	bool						onNewPage = false;
	std::vector<SemanticBlock>	blocks;
};

/*! Page header or footer data for paged export formats. */
struct QTVELA_EXPORT SemanticPageDecoration {
	bool		visible = false;
	QString		leftText;
	QString		centerText;
	QString		rightText;
	QByteArray	logoPng;
	double		logoHeightMm = 0;
	bool		showPageNumbers = false;
	bool		skipFooterOnFirstPage = false;
};

/*! The page-independent content of one laid-out report, the input of the export writers. A plain
	value: it holds no pointer into the report.
*/
struct QTVELA_EXPORT SemanticDocument {
	std::vector<SemanticFrame>	frames;
	double						pageWidthMm = 210;
	double						pageHeightMm = 297;
	double						marginLeftMm = 15;
	double						marginTopMm = 15;
	double						marginRightMm = 15;
	double						marginBottomMm = 15;
	bool						landscape = false;
	/*! Converts the pixel sizes of the blocks. */
	double						resolutionDpi = 96;
	SemanticPageDecoration		header;
	SemanticPageDecoration		footer;
	QFont						font;
	QString						defaultStyleSheet;
};

} // namespace QtVela

#endif // QtVela_SemanticDocumentH
