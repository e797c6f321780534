/*
 * Prints the frost risk assessment of a one-dimensional construction: it reads the freezing output
 * at the last time point, joins neighbouring cells with positive values into areas, and reports
 * them in a table followed by one drawing per area. update() drives the steps, and a construction
 * of another type, an error or a lack of areas ends them with a message or a table of its own. The
 * grid cell index links the steps: values, grid lines and, after an offset, cell materials are all
 * looked up by it. m_areaSketches owns the drawing helpers until the next update().
 */
#include "HyrReportFrameAssessmentFrostRisk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <QtVela_Assert.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "HyrReportFrostRiskCheck.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportOutput1D.h"
#include "HyrReportProjectHelper.h"

namespace {

const char * const CONTEXT = "HyrReportFrameAssessmentFrostRisk";

/*! The construction view does not draw an area that starts at 0 (0 stands for "no area"): an
	area on the first surface starts this far (in m) inside the construction instead.
*/
const double FIRST_SURFACE_OFFSET = 1e-9;

} // namespace


HyrReportFrameAssessmentFrostRisk::HyrReportFrameAssessmentFrostRisk(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_captionFrame(document, nullptr),
	m_textFrame(document, nullptr),
	m_resultTable(document, true, QSize(-1, -1), nullptr),
	m_sketchNoteFrame(document, nullptr)
{
}


void HyrReportFrameAssessmentFrostRisk::update(QPaintDevice * device, double width) {
	// the items print the sketches' copies: the helpers go after them
	clearItems();
	m_areaSketches.clear();
	// readCellValues() repeats this cast without a check and relies on the type being established
	// here.
	QTVELA_ASSERT(dynamic_cast<HyrReportOutput1D *>(m_report) != nullptr);
	reportSettings(m_report);

	const HyrReportFrostRiskCheck check(this, CONTEXT);
	if (check.addIntroduction(device, width, m_captionFrame, m_textFrame, m_resultTable)) {
		const HyrReportProjectHelper::projectType_t type = reportProjectHelper(m_report).m_constructionType;
		if (type != HyrReportProjectHelper::PT_1DX && type != HyrReportProjectHelper::PT_1DY) {
			check.addMessage(device, width, m_textFrame,
							 tr("Construction is not one-dimensional. A freeze risk assessment is currently not possible."));
		}
		else {
			const bool alongX = type == HyrReportProjectHelper::PT_1DX;
			check.addCriterionText(device, width, m_textFrame);
			std::vector<double> values;
			std::vector<double> gridLines;
			const QString error = readCellValues(check, alongX, values, gridLines);
			// An empty text means success; values and gridLines are used only then, as a failed
			// read may leave them partly filled.
			if (!error.isEmpty()) {
				check.addErrorTable(device, width, m_resultTable, error);
			}
			else {
				const std::vector<FrostArea> areas = frostAreas(values);
				if (areas.empty())
					check.addNoAreaTable(device, width, m_resultTable);
				else
					addFrostAreas(check, device, width, alongX, areas, gridLines);
			}
		}
	}
	// Runs last, after whichever branch has added its items, and also when the introduction
	// returned false.
	QtVela::ReportFrameBase::update(device, width);
}


std::vector<HyrReportFrameAssessmentFrostRisk::FrostArea> HyrReportFrameAssessmentFrostRisk::frostAreas(
		const std::vector<double> & values)
{
	std::vector<FrostArea> areas;
	// -1 means that no area is open; otherwise it is the first cell of the open one.
	int start = -1;
	const int n = static_cast<int>(values.size());
	for (int c = 0; c < n; ++c) {
		const double v = values[static_cast<std::size_t>(c)];
		// A cell without value neither opens nor closes an area: 0, 2, NaN, 3, 0 gives the single
		// area 1 to 3.
		if (std::isnan(v))
			continue;
		// Strictly positive: a value of exactly 0 ends an area.
		if (v > 0) {
			if (start < 0)
				start = c;
		}
		else if (start >= 0) {
			areas.push_back(FrostArea(start, c - 1));
			start = -1;
		}
	}
	// An area that reaches the last cell has no later cell to close it: 0, 1, 1 gives 1 to 2.
	if (start >= 0)
		areas.push_back(FrostArea(start, n - 1));
	return areas;
}


QString HyrReportFrameAssessmentFrostRisk::readCellValues(const HyrReportFrostRiskCheck & check, bool alongX,
														  std::vector<double> & values,
														  std::vector<double> & gridLines) const
{
	const HyrReportOutput1D * report = dynamic_cast<const HyrReportOutput1D *>(m_report);
	RESFILE::ResFile output;
	KOR::Path geoFile;
	const QString error = check.readOutput(report->m_outputHelper.m_resultsDir, output, geoFile);
	if (!error.isEmpty())
		return error;
	try {
		RESFILE::GeoFile geo;
		geo.read(geoFile, nullptr);
		const std::size_t n = (alongX ? geo.m_grid.xCenters : geo.m_grid.yCenters).size();
		gridLines = alongX ? geo.m_grid.xCoords : geo.m_grid.yCoords;
		// n cells are bounded by n + 1 grid lines, and addFrostAreas() reads the line after an
		// area's last cell. Five cells thus need at least six lines.
		if (n < 2 || gridLines.size() < n + 1) {
			return alongX ? check.tr("Freezing output data not valid (wrong geometry for 1D x calculation).")
						  : check.tr("Freezing output data not valid (wrong geometry for 1D y calculation).");
		}
		// the values must be of a unit the program knows (another one throws)
		KOR::Unit valueUnit;
		valueUnit.set(output.m_valueUnit);

		// the value column of every cell; a later column of the same cell replaces an earlier one
		const std::size_t NO_SOURCE = std::numeric_limits<std::size_t>::max();
		// Cells that no element column refers to keep this mark and end up as NaN, which
		// frostAreas() passes over.
		std::vector<std::size_t> source(n, NO_SOURCE);
		for (const auto & [k, e] : HyrReportFrostRiskCheck::elementColumns(output, geo)) {
			const std::size_t c = alongX ? e->i : e->j;
			if (c < n)
				source[c] = k;
		}
		// Only the final row counts: a cell that was positive at an earlier time but is not at the
		// end belongs to no area.
		const double * row = output.data(static_cast<unsigned int>(output.m_timepoints.size() - 1));
		if (row == nullptr)
			return check.tr("Freezing output data not valid (missing values at final time point).");
		values.assign(n, std::numeric_limits<double>::quiet_NaN());
		for (std::size_t c = 0; c < n; ++c)
			if (source[c] != NO_SOURCE)
				values[c] = row[source[c]];
	}
	catch (KOR::Exception &) {
		return check.tr("Freezing output data not valid (wrong geometry).");
	}
	return QString();
}


void HyrReportFrameAssessmentFrostRisk::addFrostAreas(const HyrReportFrostRiskCheck & check, QPaintDevice * device,
													  double width, bool alongX, const std::vector<FrostArea> & areas,
													  const std::vector<double> & gridLines)
{
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const double s = check.spacing();
	const unsigned int count = static_cast<unsigned int>(areas.size());

	QString countText;
	if (count == 1)
		countText = tr("One area");
	else if (count == 2)
		countText = tr("Two areas");
	else
		countText = tr("%1 areas").arg(count);

	QtVela::Table & t = m_resultTable;
	// Two title rows and the column headings precede the areas, hence count + 3 rows, with area a
	// in row a + 3.
	check.prepareTable(t, 4, count + 3, width, { 10, 15, 15, 60 }, 2, 1);
	t.mergeCells(0, 0, 4, 1);
	t.setCellText(0, 0, tr("%1 with frost risk found.").arg(countText), Qt::AlignLeft);
	t.mergeCells(0, 1, 4, 1);
	t.setCellText(0, 1, tr("Construction is sensitive for frost damages."), Qt::AlignLeft);
	t.setCellText(0, 2, tr("No."), Qt::AlignLeft);
	t.setCellText(1, 2, alongX ? tr("Left pos [mm]") : tr("Bottom pos [mm]"), Qt::AlignLeft);
	t.setCellText(2, 2, tr("thickness [mm]"), Qt::AlignLeft);
	t.setCellText(3, 2, tr("Materials"), Qt::AlignLeft);

	// grid cell c is entry c - L of the cell materials, L the cells removed at the start
	const std::vector<std::string> & cellMaterials = analysis.m_elementMaterials;
	// With two cells removed at the start, grid cell 5 has its material in entry 3.
	const std::size_t removed = analysis.m_emptyCellsAtStart;
	for (unsigned int a = 0; a < count; ++a) {
		const std::size_t first = static_cast<std::size_t>(areas[a].first);
		const std::size_t last = static_cast<std::size_t>(areas[a].second);
		const double start = gridLines[first];
		// Both cells of an area are inclusive, so it ends at the line after its last cell. With
		// lines at 0, 0.01, 0.03 and 0.06 m, the area 1 to 2 runs from 0.01 to 0.06 and is 50 mm
		// thick; an area of one cell still has a thickness.
		const double end = gridLines[last + 1];
		const unsigned int row = a + 3;
		t.setCellText(0, row, QString("%1").arg(a + 1), Qt::AlignLeft);
		t.setCellText(1, row, HyrReportFrostRiskCheck::millimetres(start), Qt::AlignLeft);
		t.setCellText(2, row, HyrReportFrostRiskCheck::millimetres(end - start), Qt::AlignLeft);
		// The set lists a material once even if it fills several cells, and in sorted order rather
		// than in the order of the layers.
		std::set<std::string> materials;
		for (std::size_t c = first; c <= last; ++c)
			if (c >= removed && c - removed < cellMaterials.size())
				materials.insert(cellMaterials[c - removed]);
		QStringList names;
		for (const std::string & name : materials)
			names << QString::fromStdString(name).toHtmlEscaped();
		t.setCellText(3, row, names.join(", "), Qt::AlignLeft);
	}
	check.addTable(device, width, t);

	// A second loop, so that the whole table is added before the first drawing.
	for (unsigned int a = 0; a < count; ++a) {
		const double start = gridLines[static_cast<std::size_t>(areas[a].first)];
		const double end = gridLines[static_cast<std::size_t>(areas[a].second) + 1];
		auto sketch = std::make_unique<HyrReportFrameConstructionView1DHelper>(m_report, m_textDocument);
		QtVela::ConstructionGraphicsSceneBase::AreaMarker marker;
		marker.m_startPos = std::max(start, FIRST_SURFACE_OFFSET);
		marker.m_endPos = end;
		marker.m_pen = QPen(QBrush(QColor("aqua"), Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		// A default brush fills nothing, so the marker is just an outline and the materials
		// beneath stay visible.
		marker.m_brush = QBrush();
		sketch->setAreaMarker(marker);
		sketch->setVisibleItems(7);
		// The flag is true for every drawing but the last.
		sketch->addConstructionView(this, device, a + 1 < count, width);
		// The items go on using the helper, so it moves into the member instead of ending with the
		// loop pass. Growth of the vector moves only the pointers, and the helpers keep their
		// addresses.
		m_areaSketches.push_back(std::move(sketch));
	}

	// Its text speaks of the drawings above, so it has to be added after them. The item receives
	// the frame's address, which is why the frame is a member and not a local.
	m_sketchNoteFrame.setText(tr("In the construction drawings above, the areas with frost risk are outlined in light "
								 "blue. Each drawing shows an area."));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_sketchNoteFrame, device, width, 2 * s, 3 * s, true));
}
