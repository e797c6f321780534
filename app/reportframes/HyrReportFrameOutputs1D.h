#ifndef HyrReportFrameOutputs1DH
#define HyrReportFrameOutputs1DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QPen>

#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>

#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportFrameOutputsCommon.h"
#include "HyrReportProjectHelper.h"

namespace HYGRION {
	class Assignment;
}

/*! The outputs frame of the input report of a one-dimensional construction (frame kind 15):
	the output grids with their intervals, the outputs of the whole construction, and for every
	other place of the construction that outputs are assigned to its position (start and
	thickness or height), a construction sketch with the place marked in red and its outputs.
*/
class HyrReportFrameOutputs1D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameOutputs1D)
public:
	/*! Where an area group lies along the construction and how its sketch marks it. */
	struct Place {
		/*! Start and size along the construction in m. */
		double		m_start = 0;
		double		m_size = 0;
		/*! A line at m_linePosition (m) when set, otherwise the area m_start .. m_start + m_size. */
		bool		m_line = false;
		double		m_linePosition = 0;
	};

	/*! 'report' must be an input report; the contents are built on its text document. */
	HyrReportFrameOutputs1D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: caption, output grids, outputs of the whole
		construction, then per area group its caption, position table, sketch and output table.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The place of assignment 'a' for the cell widths 'steps' (m) along the construction of
		type 'type' (no steps: not one-dimensional, start and size 0). Start and size are those
		of the assignment's cells (0 for a point). Marked by a line: the first or the last side
		of the range (left or right, bottom or top), and an element range that begins at the
		first cell (line at 0) or reaches the last cell (line at the far end); everything else
		by the outline of its cells, which the sketch draws only when it starts after the first
		surface and has a size.
	*/
	static Place place(const HYGRION::Assignment & a, const std::vector<double> & steps,
					   HyrReportProjectHelper::projectType_t type);
	/*! The red pen of the place markers. */
	static QPen markerPen();

	/*! Captions, grid table, whole-construction outputs, groups and their captions and tables. */
	HyrReportFrameOutputsCommon	m_common;
	/*! Per area group of the last layout its position table and its sketch. */
	std::vector<std::unique_ptr<QtVela::Table>>								m_positionTables;
	std::vector<std::unique_ptr<HyrReportFrameConstructionView1DHelper>>	m_sketches;
};

#endif // HyrReportFrameOutputs1DH
