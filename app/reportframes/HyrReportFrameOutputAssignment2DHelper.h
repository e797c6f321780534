#ifndef HyrReportFrameOutputAssignment2DHelperH
#define HyrReportFrameOutputAssignment2DHelperH

#include <vector>

#include <QCoreApplication>

#include <QtVela_Table.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class OutputFile;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The definitions of a list of outputs as one report table: name, quantity, unit, space
	type, time type and output grid, one row per output under a header row. The outputs frames
	of both input reports keep one helper for the outputs of the whole construction and one per
	place of the construction that outputs are assigned to.

	The table item added to a frame refers to the helper's table, so the helper must live as
	long as the frame's items. GUI thread only.
*/
class HyrReportFrameOutputAssignment2DHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameOutputAssignment2DHelper)
public:
	/*! The report of the frame and its text document, on which the (adaptive) table is built. */
	HyrReportFrameOutputAssignment2DHelper(QtVela::Report * report, QTextDocument * document);

	/*! Fills the table with 'outputs' in the given order (none of them null; neither sorted
		nor thinned out) and appends a table item over it to 'frame' with 'itemFlag', width
		'width', spacing after twice the descent of a level-1 heading line and none before.
		A later call replaces the rows; items of earlier calls then show the new rows too.
	*/
	void createItems(const std::vector<const HYGRION::OutputFile *> & outputs, QtVela::ReportFrameBase * frame,
					 QPaintDevice * device, bool itemFlag, double width);

	/*! The table of the last createItems(). */
	QtVela::Table	m_table;

private:
	/*! The column widths in % of 'width': name 28, quantity 18, unit, space and time type 12
		each, grid 18; a quantity column too narrow for the widest quantity name on the device
		is widened at the cost of the name and grid columns.
	*/
	std::vector<double> columnSizes(const std::vector<const HYGRION::OutputFile *> & outputs, QPaintDevice * device,
									double width) const;
};

#endif // HyrReportFrameOutputAssignment2DHelperH
