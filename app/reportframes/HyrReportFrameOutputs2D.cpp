/*
 * Lays out the outputs section for a construction with cells in x and y. update() lets m_common
 * add the shared items and regroup the assignments, renumbers the sketches to match, then adds
 * caption, geometry table, sketch and output table for each group. place() supplies the rectangle
 * or point for the geometry table. setupOutputSketch() styles a sketch for which the report
 * settings hold nothing under its number.
 */
#include "HyrReportFrameOutputs2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

/*! The frame kind under which the sketch settings of the outputs frame are kept. */
const int OUTPUTS_FRAME_KIND = 15;

/*! How the outputs of a place are hatched. */
const int OUTPUT_STYLE_ALPHA = 120;
const int OUTPUT_STYLE_BRUSH = Qt::BDiagPattern;

/*! The widths of 'steps' in m. */
std::vector<double> widthsInMetres(KOR::UnitVector steps) {
	// 'steps' is passed by value, so the conversion to metres changes this copy and leaves the
	// grid's own unit alone.
	steps.convert(KOR::Unit("m"));
	return steps.m_data;
}

/*! Sum of steps[first] to steps[last], 'last' clamped to the last step; 0 for an empty range. */
double sum(const std::vector<double> & steps, std::size_t first, std::size_t last) {
	double s = 0;
	// 'last' is included. For steps 0.1, 0.2, 0.3 the range 1..5 gives 0.5, since the loop stops
	// at the last step.
	for (std::size_t i = first; i <= last && i < steps.size(); ++i)
		s += steps[i];
	return s;
}

} // namespace


HyrReportFrameOutputs2D::HyrReportFrameOutputs2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameBase(report, document),
	m_common(this, report, document, "HyrReportFrameOutputs2D")
{
	// The constructor of m_common has already grouped the assignments, so the numbers exist before
	// the first update().
	numberSketches();
}


void HyrReportFrameOutputs2D::update(QPaintDevice * device, double width) {
	// the preview lays a frame out for every painted page: the items of the last layout go
	// before the tables and sketches they print
	clearItems();
	m_geometryTables.clear();
	const HyrReportSettings & settings = reportSettings(m_report);
	const HyrReportBase * report = dynamic_cast<const HyrReportBase *>(m_report);
	const HYGRION::Disc & grid = reportProject(m_report).m_discretization;
	const int d1 = m_report->textProperties().m_h1Descent;

	m_common.addLeadingItems(device, width);
	// addLeadingItems() may have changed the number of groups; without renumbering, the index into
	// m_sketchNumbers below could run past its end.
	numberSketches();
	for (std::size_t i = 0; i < m_common.m_areaGroups.size(); ++i) {
		const HyrReportBase::OutputGroup & group = m_common.m_areaGroups[i];
		const int n = m_sketchNumbers[i];
		m_common.addAssignmentCaption(n, device, width);
		if (!group.assignments.empty()) {
			const Place p = place(group.assignments.front(), grid);
			m_geometryTables.push_back(m_common.newPlaceTable(4, 0.45 * width));
			QtVela::Table & t = *m_geometryTables.back();
			const QString heads[] = { tr("<b>x [m]</b>"), tr("<b>y [m]</b>"), tr("<b>Width [m]</b>"),
									  tr("<b>Height [m]</b>") };
			// Paired with 'heads' by index: an entry added to one needs its partner in the other,
			// and the row count 4 above and in the loop must follow.
			const double values[] = { p.m_x, p.m_y, p.m_width, p.m_height };
			for (unsigned int row = 0; row < 4; ++row) {
				t.setCellText(0, row, heads[row], Qt::AlignCenter);
				t.setCellText(1, row, reportNumber(values[row], 'g', 6), Qt::AlignCenter);
			}
			addItem(new QtVela::ReportFrameItemTable(&t, device, 0.45 * width, d1, 0, true));

			// The caption number also selects the stored sketch settings. It is the group's
			// position in m_areaGroups, so when groups are added or removed ahead of it, a place
			// takes up the settings kept under its new number.
			V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(settings, OUTPUTS_FRAME_KIND, n);
			if (!settings.hasSketchSettings(OUTPUTS_FRAME_KIND, n))
				setupOutputSketch(sketch.m_settings, report->m_projectHelper.m_outputColors, group.names);
			addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, d1, 0, false));
		}
		m_common.addGroupOutputTable(group, device, width);
	}
	QtVela::ReportFrameBase::update(device, width);
}


HyrReportFrameOutputs2D::Place HyrReportFrameOutputs2D::place(const HYGRION::Assignment & a, const HYGRION::Disc & grid) {
	Place p;
	// A point carries its own coordinates, so the cell range is not consulted.
	if (a.m_location == HYGRION::Assignment::SL_COORDINATE) {
		p.m_x = a.m_x;
		p.m_y = a.m_y;
		return p;
	}
	const std::vector<double> sx = widthsInMetres(grid.m_xSteps);
	const std::vector<double> sy = widthsInMetres(grid.m_ySteps);
	const HYGRION::Range & r = a.m_range;
	// The edge is the sum of the cells before x1. At x1 = 0 the index x1 - 1 would become a huge
	// std::size_t, and sum() would return the whole width instead of 0.
	if (r.x1 > 0)
		p.m_x = sum(sx, 0, r.x1 - 1);
	if (r.y1 > 0)
		p.m_y = sum(sy, 0, r.y1 - 1);
	// Both ends of the range count. With x steps 0.1, 0.2, 0.3 and cells 1..2, m_x is 0.1 and the
	// width 0.5.
	p.m_width = sum(sx, r.x1, r.x2);
	p.m_height = sum(sy, r.y1, r.y2);
	return p;
}


void HyrReportFrameOutputs2D::setupOutputSketch(V2D::ConstructionViewSettings & settings,
												const std::map<QString, QColor> & colors, const QStringList & names)
{
	// The list is positional: the first entry greys, the next four hide and the last shows.
	settings.m_sceneOptions.m_objectVisibilities = V2D::ObjectVisibilities{{ V2D::OV_Greyed, V2D::OV_Hidden,
		V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Shown }};
	// Each output in 'colors' gets a style, and the last argument switches it on or off. With
	// colours for A and B and names {A}, B is styled too but not visible. An existing style of the
	// same name is overwritten.
	for (const auto & [name, color] : colors)
		settings.m_outputStyles[name] = V2D::AreaStyle(color, OUTPUT_STYLE_ALPHA, OUTPUT_STYLE_BRUSH,
													   names.contains(name, Qt::CaseSensitive));
}


void HyrReportFrameOutputs2D::numberSketches() {
	m_sketchNumbers.clear();
	for (std::size_t i = 0; i < m_common.m_areaGroups.size(); ++i)
		m_sketchNumbers.push_back(static_cast<int>(i) + 1);
}
