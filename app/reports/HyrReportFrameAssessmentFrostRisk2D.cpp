/*
 * Builds the report part that shows where a two-dimensional construction meets the frost
 * criterion. update() rebuilds the items at each call and passes one error text from step to step,
 * so the first problem found decides which table appears. findFrostAreas() turns the last row of
 * values into groups of touching cells by a flood fill over a sparse map. addFrostAreas() uses the
 * resulting index bounds twice, for the lengths in the table and for the rectangles in the sketch.
 * It reads the grid lines without range checks, because findFrostAreas() has already compared
 * their number with the number of cells.
 */
#include "HyrReportFrameAssessmentFrostRisk2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>

#include <QColor>
#include <QStringList>

#include <KOR_Exception.h>

#include <QtVela_Assert.h>
#include <QtVela_Locale.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportFrostRiskCheck.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportOutput2D.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

namespace {

const char * const CONTEXT = "HyrReportFrameAssessmentFrostRisk2D";

/*! The sketch of the frost frame among the stored sketch settings. */
const int SKETCH_FRAME_KIND = 10;
const int SKETCH_NUMBER = 1;

/*! How a frost area is marked in the sketch: light blue, opaque, filled. */
const QColor FROST_AREA_COLOR(142, 229, 238);

/*! One cell with a value at the last time point. */
struct Cell {
	double			m_value = 0;
	/*! Position of the element's material in the materials table. */
	unsigned int	m_material = 0;
	// Set when the cell is queued, not when it is taken out, so no cell enters the queue twice and
	// its area is counted once.
	bool			m_visited = false;
};

} // namespace


HyrReportFrameAssessmentFrostRisk2D::HyrReportFrameAssessmentFrostRisk2D(QtVela::Report * report,
																		 QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_captionFrame(document, nullptr),
	m_textFrame(document, nullptr),
	m_sketchNoteFrame(document, nullptr),
	m_resultTable(document, false, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameAssessmentFrostRisk2D::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportOutput2D * report = dynamic_cast<const HyrReportOutput2D *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	reportSettings(m_report);

	const HyrReportFrostRiskCheck check(this, CONTEXT);
	// On false the introduction already holds the whole answer, and only the base class update is
	// left to do.
	if (check.addIntroduction(device, width, m_captionFrame, m_textFrame, m_resultTable)) {
		if (reportProjectHelper(m_report).m_constructionType != HyrReportProjectHelper::PT_2D) {
			check.addMessage(device, width, m_textFrame,
							 tr("Construction is not two-dimensional. This is the wrong position for a freeze risk check."));
		}
		else {
			check.addCriterionText(device, width, m_textFrame);
			RESFILE::ResFile output;
			RESFILE::GeoFile geo;
			KOR::Path geoFile;
			std::vector<FrostArea> areas;
			QString error = check.readOutput(report->m_outputHelper.m_resultsDir, output, geoFile);
			if (error.isEmpty()) {
				// A geometry that cannot be read becomes an error table; exceptions from
				// readOutput() or from fetching the row of values are not caught here and leave
				// update() before the base class update.
				try {
					geo.read(geoFile, nullptr);
				}
				catch (KOR::Exception &) {
					error = tr("Freezing output data not valid (wrong geometry).");
				}
			}
			// Runs only on a geometry that was read; an earlier error text is kept and shown
			// instead.
			if (error.isEmpty())
				error = findFrostAreas(check, output, geo, areas);
			if (!error.isEmpty())
				check.addErrorTable(device, width, m_resultTable, error);
			else if (areas.empty())
				check.addNoAreaTable(device, width, m_resultTable);
			else
				addFrostAreas(check, device, width, areas, geo);
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}


QString HyrReportFrameAssessmentFrostRisk2D::findFrostAreas(const HyrReportFrostRiskCheck & check,
															const RESFILE::ResFile & output, const RESFILE::GeoFile & geo,
															std::vector<FrostArea> & areas)
{
	areas.clear();
	const RESFILE::GeoFile::Grid & grid = geo.m_grid;
	const std::size_t nx = grid.xCenters.size();
	const std::size_t ny = grid.yCenters.size();
	// Cells lie between grid lines, so 3 cell centres need at least 4 lines. A grid with a single
	// cell in either direction is refused as not two-dimensional.
	if (nx <= 1 || ny <= 1 || grid.xCoords.size() < nx + 1 || grid.yCoords.size() < ny + 1)
		return check.tr("Freezing output data not valid (wrong geometry for 2D calculation).");
	if (output.m_timepoints.empty())
		return check.tr("Freezing output data not valid (no time points).");
	// The test for an empty list has to come first, as size() - 1 would wrap around at zero.
	const double * row = output.data(static_cast<unsigned int>(output.m_timepoints.size() - 1));
	if (row == nullptr)
		return check.tr("Freezing output data not valid (missing values at final time point).");

	// the cells with a value, in scan order (column by column, rows upwards): only those are
	// kept, so that a large grid with few elements costs little
	auto key = [ny](std::size_t i, std::size_t j) { return static_cast<std::uint64_t>(i) * ny + j; };
	// The key counts column by column: with ny = 4, cell (2, 1) has key 9, and 9 / 4 = 2 and 9 % 4
	// = 1 give the indices back. The map is walked in key order, which fixes the numbering of the
	// areas.
	std::map<std::uint64_t, Cell> cells;
	for (const auto & [k, e] : HyrReportFrostRiskCheck::elementColumns(output, geo)) {
		// Without this test a row index past the end would take the key of another cell: with ny =
		// 4, (1, 5) would also give 9, the key of (2, 1).
		if (e->i >= nx || e->j >= ny)
			continue;
		// If two columns refer to the same cell, the later one overwrites value and material.
		Cell & cell = cells[key(e->i, e->j)];
		cell.m_value = row[k];
		cell.m_material = e->materialIndex;
	}

	// A NaN compares false with 0 and therefore never counts as frost.
	auto qualifies = [](const Cell & cell) { return !cell.m_visited && cell.m_value > 0; };
	for (auto & [firstKey, firstCell] : cells) {
		if (!qualifies(firstCell))
			continue;
		FrostArea area;
		firstCell.m_visited = true;
		std::deque<std::uint64_t> queue{ firstKey };
		// Breadth-first fill: each turn adds one cell to the area and queues its unvisited frost
		// neighbours. Cells that touch only at a corner are not neighbours and can end up in
		// separate areas.
		while (!queue.empty()) {
			const std::uint64_t k = queue.front();
			queue.pop_front();
			const std::size_t i = static_cast<std::size_t>(k / ny);
			const std::size_t j = static_cast<std::size_t>(k % ny);
			area.m_xMin = std::min(area.m_xMin, static_cast<unsigned int>(i));
			area.m_xMax = std::max(area.m_xMax, static_cast<unsigned int>(i));
			area.m_yMin = std::min(area.m_yMin, static_cast<unsigned int>(j));
			area.m_yMax = std::max(area.m_yMax, static_cast<unsigned int>(j));
			// A cell of 0.02 m by 0.05 m adds 0.001 m². The lower limit of 0 keeps grid lines in
			// falling order from reducing the sum.
			area.m_area += std::max(grid.xCoords[i + 1] - grid.xCoords[i], 0.0)
						   * std::max(grid.yCoords[j + 1] - grid.yCoords[j], 0.0);
			// Only keys found in the map are ever queued, so this lookup cannot miss.
			const unsigned int material = cells.find(k)->second.m_material;
			// A cell whose material index lies beyond the table still counts for bounds and area,
			// but adds no name.
			if (material < geo.m_materials.size()) {
				// names read from the text form end with a blank
				const std::string name = QString::fromStdString(geo.m_materials[material].name).trimmed().toStdString();
				if (!name.empty())
					area.m_materials.insert(name);
			}
			// At the grid edge the cell stands in for its missing neighbour and is skipped below.
			// Otherwise key(i, ny) would be the key of (i + 1, 0), and the fill would jump to the
			// next column.
			const std::uint64_t neighbours[4] = {
				i > 0 ? key(i - 1, j) : k,
				i + 1 < nx ? key(i + 1, j) : k,
				j > 0 ? key(i, j - 1) : k,
				j + 1 < ny ? key(i, j + 1) : k
			};
			for (std::uint64_t n : neighbours) {
				if (n == k)
					continue;
				const auto found = cells.find(n);
				if (found != cells.end() && qualifies(found->second)) {
					found->second.m_visited = true;
					queue.push_back(n);
				}
			}
		}
		areas.push_back(area);
	}
	return QString();
}


void HyrReportFrameAssessmentFrostRisk2D::addFrostAreas(const HyrReportFrostRiskCheck & check, QPaintDevice * device,
														double width, const std::vector<FrostArea> & areas,
														const RESFILE::GeoFile & geo)
{
	const double s = check.spacing();
	const unsigned int count = static_cast<unsigned int>(areas.size());
	const QString countText = count == 1 ? tr("One area") : tr("%1 areas").arg(count);
	const std::vector<double> & X = geo.m_grid.xCoords;
	const std::vector<double> & Y = geo.m_grid.yCoords;
	QString (* const mm)(double) = &HyrReportFrostRiskCheck::millimetres;

	QtVela::Table & t = m_resultTable;
	// Two text rows and the heading row come before the areas: 2 areas need 5 rows and fill rows 3
	// and 4.
	check.prepareTable(t, 7, count + 3, width, { 6, 12, 12, 12, 12, 12, 34 }, 2, 1);
	t.mergeCells(0, 0, 7, 1);
	t.setCellText(0, 0, tr("%1 with frost risk found.").arg(countText), Qt::AlignLeft);
	t.mergeCells(0, 1, 7, 1);
	t.setCellText(0, 1, tr("Construction is sensitive for frost damages."), Qt::AlignLeft);
	const QString heads[] = { tr("No."), tr("x [mm]"), tr("y [mm]"), tr("w [mm]"), tr("h [mm]"), tr("A [m²]"),
							  tr("Materials") };
	for (unsigned int col = 0; col < 7; ++col)
		t.setCellText(col, 2, heads[col], Qt::AlignLeft);
	for (unsigned int a = 0; a < count; ++a) {
		const FrostArea & area = areas[a];
		const unsigned int row = a + 3;
		t.setCellText(0, row, QString::number(a + 1), Qt::AlignLeft);
		t.setCellText(1, row, mm(X[area.m_xMin]), Qt::AlignLeft);
		t.setCellText(2, row, mm(Y[area.m_yMin]), Qt::AlignLeft);
		// The bounds are inclusive, so the far edge is the line after the last cell: cells 2 to 4
		// span X[5] - X[2]. As this measures the bounding rectangle, w times h can exceed A.
		t.setCellText(3, row, mm(X[area.m_xMax + 1] - X[area.m_xMin]), Qt::AlignLeft);
		t.setCellText(4, row, mm(Y[area.m_yMax + 1] - Y[area.m_yMin]), Qt::AlignLeft);
		t.setCellText(5, row, QtVela::Locale().toString(area.m_area, 'f', 4), Qt::AlignLeft);
		QStringList names;
		// The names are escaped because the cell text is joined with markup for the line breaks.
		for (const std::string & name : area.m_materials)
			names << QString::fromStdString(name).toHtmlEscaped();
		t.setCellText(6, row, names.join(",<br>"), Qt::AlignLeft);
	}
	check.addTable(device, width, t);

	const HyrReportBase * report = dynamic_cast<const HyrReportBase *>(m_report);
	V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(reportSettings(m_report), SKETCH_FRAME_KIND,
																	   SKETCH_NUMBER);
	HyrReportBase::setupConstructionOnlySketch(sketch.m_settings);
	// Styles and marks that came with the stored setup are dropped, so that only the frost
	// rectangles are marked.
	sketch.m_settings.m_outputStyles.clear();
	sketch.m_markedAreas.clear();
	for (unsigned int a = 0; a < count; ++a) {
		V2D::MarkedArea marked;
		// not translated: the name identifies the area in the sketch data
		marked.m_name = QString("Frost area %1").arg(a + 1);
		// Passes the inclusive cell indices, not coordinates; cells without frost inside the
		// rectangle are covered as well.
		marked.m_xStart = static_cast<int>(areas[a].m_xMin);
		marked.m_yStart = static_cast<int>(areas[a].m_yMin);
		marked.m_xEnd = static_cast<int>(areas[a].m_xMax);
		marked.m_yEnd = static_cast<int>(areas[a].m_yMax);
		marked.m_style = V2D::AreaStyle(FROST_AREA_COLOR, 255, Qt::SolidPattern, true);
		sketch.m_markedAreas.push_back(marked);
	}
	addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, s, 0, false));

	m_sketchNoteFrame.setText(tr("Construction sketch with marked frost areas (blue rectangles)."));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_sketchNoteFrame, device, width, s, 0, false));
}
