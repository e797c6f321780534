#ifndef HyrReportFrameOutputs2DH
#define HyrReportFrameOutputs2DH

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <QtVela_Table.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameOutputsCommon.h"

namespace HYGRION {
	class Assignment;
	class Disc;
}

namespace V2D {
	class ConstructionViewSettings;
}

/*! The outputs frame of the input report of a two-dimensional construction (frame kind 15):
	the output grids with their intervals, the outputs of the whole construction, and for every
	other place of the construction that outputs are assigned to its position and size, a
	construction sketch in which the place's output areas are hatched, and its outputs.

	Sketch n belongs to the n-th place (area group). Without stored settings of sketch
	(15, n) the sketch shows the materials greyed and only the outputs of its place hatched,
	each in the colour of its quantity; stored settings are used as they are.
*/
class HyrReportFrameOutputs2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameOutputs2D)
public:
	/*! Left and lower edge and extent of a place in m. */
	struct Place {
		double	m_x = 0;
		double	m_y = 0;
		double	m_width = 0;
		double	m_height = 0;
	};

	/*! 'report' must be an input report; the contents are built on its text document. One
		sketch number per area group of the report's project.
	*/
	HyrReportFrameOutputs2D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: caption, output grids, outputs of the whole
		construction, then per area group its caption, geometry table, sketch and output table.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The place of assignment 'a' in 'grid': a point (location Coordinate) at its coordinates
		with size 0, otherwise the rectangle of its element range, clamped to the grid.
	*/
	static Place place(const HYGRION::Assignment & a, const HYGRION::Disc & grid);
	/*! The view of a sketch without stored settings: materials greyed, outputs shown,
		everything else hidden; for every output of 'colors' a hatched style in its colour that
		is visible only for the outputs in 'names'. Styles of other outputs stay.
	*/
	static void setupOutputSketch(V2D::ConstructionViewSettings & settings, const std::map<QString, QColor> & colors,
								  const QStringList & names);

	/*! Captions, grid table, whole-construction outputs, groups and their captions and tables. */
	HyrReportFrameOutputsCommon	m_common;
	/*! Per area group of the last layout its geometry table. */
	std::vector<std::unique_ptr<QtVela::Table>>	m_geometryTables;

private:
	/*! Sketch numbers 1 .. N for the N area groups. */
	void numberSketches();
};

#endif // HyrReportFrameOutputs2DH
