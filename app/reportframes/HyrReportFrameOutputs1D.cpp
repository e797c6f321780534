/*
 * Lays out the outputs section for a construction whose cells run along one axis. update() has
 * m_common add the shared leading items and regroup the assignments, then gives each group a
 * caption, a position table, a sketch and an output table. place() turns the cell indices of a
 * group's first assignment into metres and decides whether the sketch marks a line or an area.
 * Table items refer to tables owned by the frame's vectors, so those vectors may be emptied only
 * after clearItems().
 */
#include "HyrReportFrameOutputs1D.h"

#include <algorithm>
#include <numeric>

#include <QBrush>
#include <QColor>
#include <QPen>

#include <HYGRION_Assignment.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef QtVela::ConstructionGraphicsSceneBase Scene;

/*! Sum of the steps [first, end), the indices clamped to the steps. */
double sum(const std::vector<double> & steps, std::size_t first, std::size_t end) {
	// Both bounds are limited to the number of steps, and 'end' is raised to at least 'first', so
	// a reversed or outlying range sums to 0 instead of forming bad iterators. With 3 steps, first
	// 2 and end 1 become 2 and 2, an empty sum.
	first = std::min(first, steps.size());
	end = std::min(std::max(end, first), steps.size());
	return std::accumulate(steps.begin() + static_cast<std::ptrdiff_t>(first),
						   steps.begin() + static_cast<std::ptrdiff_t>(end), 0.0);
}

} // namespace


HyrReportFrameOutputs1D::HyrReportFrameOutputs1D(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_common(this, report, document, "HyrReportFrameOutputs1D")
{
}


void HyrReportFrameOutputs1D::update(QPaintDevice * device, double width) {
	// the preview lays a frame out for every painted page: the items of the last layout go
	// before the tables and sketches they print
	clearItems();
	m_positionTables.clear();
	m_sketches.clear();
	reportSettings(m_report);
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	const std::vector<double> steps = analysis.coordinates1D().m_data;
	const bool alongX = analysis.m_constructionType == HyrReportProjectHelper::PT_1DX;

	// Has to precede the loop, because it rebuilds m_areaGroups, over which the loop runs.
	m_common.addLeadingItems(device, width);
	int n = 0;
	for (const HyrReportBase::OutputGroup & group : m_common.m_areaGroups) {
		m_common.addAssignmentCaption(++n, device, width);
		if (!group.assignments.empty()) {
			const Place p = place(group.assignments.front(), steps, analysis.m_constructionType);

			// The table is held by pointer, so its address, which the item below keeps, does not
			// change when the vector grows.
			m_positionTables.push_back(m_common.newPlaceTable(2, 0.35 * width));
			QtVela::Table & t = *m_positionTables.back();
			t.setCellText(0, 0, tr("<b>Start [m]</b>"), Qt::AlignCenter);
			t.setCellText(1, 0, reportNumber(p.m_start, 'g', 6), Qt::AlignCenter);
			t.setCellText(0, 1, alongX ? tr("<b>Thickness [m]</b>") : tr("<b>Height [m]</b>"), Qt::AlignCenter);
			t.setCellText(1, 1, reportNumber(p.m_size, 'g', 6), Qt::AlignCenter);
			addItem(new QtVela::ReportFrameItemTable(&t, device, 0.35 * width, d1, 0, true));

			// the sketch draws one-dimensional constructions only
			if (!steps.empty()) {
				m_sketches.push_back(std::make_unique<HyrReportFrameConstructionView1DHelper>(m_report, m_textDocument));
				HyrReportFrameConstructionView1DHelper & sketch = *m_sketches.back();
				if (p.m_line) {
					sketch.setLineMarkers({ Scene::LineMarker{ p.m_linePosition, markerPen(), QString() } });
				}
				else {
					// an outline without fill
					sketch.setAreaMarker(Scene::AreaMarker{ p.m_start, p.m_start + p.m_size, markerPen(),
															QBrush(QColor(255, 0, 0, 0), Qt::SolidPattern) });
				}
				sketch.setVisibleItems(2);
				sketch.addConstructionView(this, device, false, width);
			}
		}
		m_common.addGroupOutputTable(group, device, width);
	}
	QtVela::ReportFrameBase::update(device, width);
}


HyrReportFrameOutputs1D::Place HyrReportFrameOutputs1D::place(const HYGRION::Assignment & a,
															  const std::vector<double> & steps,
															  HyrReportProjectHelper::projectType_t type)
{
	typedef HYGRION::Assignment A;
	Place p;
	// Without steps there is nothing to measure: start and size stay 0 and no line is set.
	if (steps.empty())
		return p;
	const bool alongX = type == HyrReportProjectHelper::PT_1DX;
	const std::size_t first = alongX ? a.m_range.x1 : a.m_range.y1;
	const std::size_t last = alongX ? a.m_range.x2 : a.m_range.y2;
	// The range includes its last cell, hence last + 1 as the end. For steps 0.1, 0.2, 0.3 and the
	// range 1..2 the start is 0.1 and the size 0.5. A coordinate assignment skips this and keeps 0
	// for both.
	if (a.m_location != A::SL_COORDINATE) {
		p.m_start = sum(steps, 0, first);
		p.m_size = sum(steps, first, last + 1);
	}
	// other constructions have no sides along the steps: the outline of the range
	if (type != HyrReportProjectHelper::PT_1DX && type != HyrReportProjectHelper::PT_1DY)
		return p;
	// the far edge of cell c
	auto edge = [&steps](std::size_t c) { return sum(steps, 0, c + 1); };
	const std::size_t n = steps.size();
	const bool firstSide = a.m_location == (alongX ? A::SL_LEFT : A::SL_BOTTOM);
	const bool lastSide = a.m_location == (alongX ? A::SL_RIGHT : A::SL_TOP);
	if (firstSide) {
		p.m_line = true;
		// The near side of cell 'first' is the far edge of the cell before it; cell 0 has none
		// before it, and first - 1 would wrap around. With steps 0.1, 0.2, 0.3 and first 2 the
		// line is at 0.3.
		p.m_linePosition = first == 0 ? 0 : edge(first - 1);
	}
	else if (lastSide) {
		// the side of the range's last cell
		p.m_line = true;
		p.m_linePosition = edge(last);
	}
	else if (a.m_location == A::SL_ELEMENT) {
		// The near end is tested first, so an element range over all cells is marked at 0, not at
		// the far end. A range touching neither end keeps m_line false and is drawn as an area.
		if (first == 0) {
			p.m_line = true;
			p.m_linePosition = 0;
		}
		else if (last + 1 >= n) {
			// up to the far end of the construction
			p.m_line = true;
			p.m_linePosition = edge(last);
		}
	}
	return p;
}


QPen HyrReportFrameOutputs1D::markerPen() {
	return QPen(QBrush(Qt::red), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
