/*
 * Draws a profile, or one row or column of a 2D field, as a curve over the coordinate at the time
 * the slider gives. A new file, another line or the extremes box leads to rebuild(), which selects
 * and sorts the value positions and sets up the series. showTime() then fills the first series
 * from one row of the file, and is all that a slider move needs. m_order ties this together: it
 * holds the file's value position for each curve point, and coordinates, values and cell borders
 * run parallel to it. Clicks, trackers and the CSV text use the same order.
 */
#include "PlotwiseProfileView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QPen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <qwt_plot_marker.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "PlotwiseCanvasClick.h"
#include "PlotwiseFormat.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseProfileModel.h"
#include "PlotwiseZoomButton.h"

namespace {

typedef CHL::AbstractChartModel ACM;
typedef CHL::AbstractCartesianChartModel CCM;
typedef CHL::AbstractLineSeriesModel LSM;

// Indexed by grid direction as varyingDirections() numbers them: 0 x, 1 y, 2 z.
const char * const AXES[3] = { "x", "y", "z" };

KOR::UnitVector unitVector(const std::vector<double> & values, const KOR::Unit & unit) {
	KOR::UnitVector v;
	v.m_unit = unit;
	v.m_data = values;
	return v;
}

} // namespace


PlotwiseProfileView::PlotwiseProfileView(QWidget * parent) :
	QWidget(parent)
{
	m_slider = new QSlider(Qt::Horizontal, this);
	m_slider->setRange(0, 0);
	m_timeLabel = new QLabel(this);
	m_timeLabel->setMinimumWidth(220);
	m_extremes = new QCheckBox(tr("Minimum and maximum over all times"), this);
	m_line = new QComboBox(this);
	// Two empty entries, index 0 for the row and 1 for the column: rebuildChart() writes their
	// texts once the directions of a field are known.
	m_line->addItem(QString());
	m_line->addItem(QString());
	m_lineLabel = new QLabel(this);
	m_note = new QLabel(this);
	m_note->setWordWrap(true);
	m_note->setVisible(false);
	m_chart = new CHL::Chart(this);
	m_model = new PlotwiseProfileModel(this);
	m_model->setData(QVariant::fromValue(QPen(QColor("#707070"), 1)), ACM::ConstructionLinesPen);
	m_chart->setModel(m_model);
	m_chart->setTrackerUnitTexts([this](ACM::AxisPosition axis, const QString & unitName) {
		return m_unitTexts.text(axis, unitName);
	});
	m_chart->setCurveTrackerValues([this](int series, double x, QString & text) { return trackedValue(series, x, text); },
								   [this](double x) { return trackedCell(x); });
	connect(new PlotwiseCanvasClick(m_chart), &PlotwiseCanvasClick::clicked, this, &PlotwiseProfileView::onChartClicked);
	m_mark = PlotwiseCanvasClick::attachMark(m_chart);

	QHBoxLayout * controls = new QHBoxLayout;
	QLabel * label = new QLabel(tr("Time:"), this);
	label->setBuddy(m_slider);
	controls->addWidget(label);
	controls->addWidget(m_slider, 1);
	controls->addWidget(m_timeLabel);
	controls->addWidget(m_extremes);
	m_zoom = new PlotwiseZoomButton(m_chart, this);
	controls->addWidget(m_zoom);
	QHBoxLayout * lineControls = new QHBoxLayout;
	lineControls->addWidget(m_line);
	lineControls->addWidget(m_lineLabel, 1);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->addLayout(controls);
	layout->addLayout(lineControls);
	layout->addWidget(m_note);
	layout->addWidget(m_chart, 1);

	// Connected only after the combo box is filled: its first entry changes the current index,
	// which would otherwise run rebuild() during construction.
	connect(m_slider, &QSlider::valueChanged, this, &PlotwiseProfileView::onSliderMoved);
	connect(m_extremes, &QCheckBox::toggled, this, &PlotwiseProfileView::onExtremesToggled);
	connect(m_line, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlotwiseProfileView::onLineChanged);
	// Comes last, since the empty state it sets up touches the slider, the note, the zoom button,
	// the model and the chart.
	setFile(nullptr, 0);
}


PlotwiseProfileView::~PlotwiseProfileView() {
	// The chart's tracker functions read members of this view. Left to QWidget, the chart would be
	// deleted only after those members are gone.
	delete m_chart;
}


void PlotwiseProfileView::showNote(const QString & text) {
	m_note->setText(text);
	m_note->setVisible(!text.isEmpty());
}


QString PlotwiseProfileView::note() const {
	return m_note->text();
}


// The view keeps the pointer without owning it, so the file must outlive its use here or be
// replaced by another call. The kind is checked before loadData(), so a file of an unsuitable kind
// is not read. Whatever the outcome, rebuild() runs at the end and clears the former curve.
void PlotwiseProfileView::setFile(PlotwiseOutputFile * file, unsigned int timeIndex) {
	m_file = nullptr;
	m_order.clear();
	m_coordinates.clear();
	m_values.clear();
	if (file == nullptr) {
		showNote(tr("Select an output file of a profile (values along one direction of the construction) or of "
					"a 2D field."));
	}
	else if (file->m_kind != PlotwiseOutputFile::Profile && file->m_kind != PlotwiseOutputFile::Field2D) {
		showNote(tr("'%1' holds no profile.").arg(file->m_name));
	}
	else if (!file->loadData() || file->timePoints().empty()) {
		showNote(file->m_status == PlotwiseOutputFile::Unreadable ? file->m_note
																  : tr("'%1' holds no time points yet.").arg(file->m_name));
	}
	else {
		m_file = file;
		showNote(QString());
	}
	{
		// Without the block, a changed slider value would emit timeIndexChanged() and call
		// showTime() before rebuild() has set up the order and the series.
		const QSignalBlocker block(m_slider);
		const int last = m_file == nullptr ? 0 : static_cast<int>(m_file->timePoints().size()) - 1;
		m_slider->setRange(0, last);
		// Limited to INT_MAX before the cast, so that a huge index does not turn negative, then to
		// the last time point: index 500 in a file of 100 time points gives 99.
		m_slider->setValue(std::min(static_cast<int>(std::min<unsigned int>(timeIndex, INT_MAX)), last));
	}
	m_slider->setEnabled(m_file != nullptr);
	m_extremes->setEnabled(m_file != nullptr);
	rebuild();
}


void PlotwiseProfileView::setTimeIndex(unsigned int index) {
	// A changed value reaches onSliderMoved() and so redraws and emits timeIndexChanged(); an
	// equal value emits nothing, which ends a loop between views that follow each other.
	m_slider->setValue(static_cast<int>(std::min<unsigned int>(index, static_cast<unsigned int>(m_slider->maximum()))));
}


unsigned int PlotwiseProfileView::timeIndex() const {
	return static_cast<unsigned int>(m_slider->value());
}


void PlotwiseProfileView::setExtremesVisible(bool visible) {
	m_extremes->setChecked(visible);
}


bool PlotwiseProfileView::extremesVisible() const {
	return m_extremes->isChecked();
}


void PlotwiseProfileView::onSliderMoved(int) {
	// The positions and cells stay the same when only the time changes, so no rebuild is needed.
	showTime();
	Q_EMIT timeIndexChanged(timeIndex());
}


void PlotwiseProfileView::onExtremesToggled(bool) {
	// The number of series changes with the box, so the model has to be filled anew.
	rebuild();
}


void PlotwiseProfileView::setLine(Line line, unsigned int position) {
	// Kept as given, even without a file; rebuildChart() checks it against the positions of the
	// file shown.
	m_linePosition = position;
	{
		// The signal is blocked and rebuild() called directly, because the position may change
		// while the direction stays the same, and so that a change of both rebuilds only once.
		const QSignalBlocker block(m_line);
		m_line->setCurrentIndex(line == AlongRow ? 0 : 1);
	}
	rebuild();
}


PlotwiseProfileView::Line PlotwiseProfileView::line() const {
	return m_line->currentIndex() == 1 ? AlongColumn : AlongRow;
}


void PlotwiseProfileView::onLineChanged() {
	rebuild();
}


void PlotwiseProfileView::rebuild() {
	// The zoom has to be kept before the chart is emptied and restored once rebuildChart() has set
	// the key of the new content. Without a file the key stays empty.
	m_zoom->keepZoom();
	m_zoomKey.clear();
	rebuildChart();
	m_zoom->restoreZoom(m_zoomKey);
}


void PlotwiseProfileView::rebuildChart() {
	// Holds back drawing while the model is half filled; each return below pairs it with
	// allowUpdateAndReplot().
	m_chart->prohibitUpdate();
	m_cellStart.clear();
	m_cellEnd.clear();
	m_extremeValues[0].clear();
	m_extremeValues[1].clear();
	m_model->clear();
	m_model->setData(QString(), ACM::TitleText);
	m_model->setData(true, ACM::CurveTrackerVisible);
	m_timeLabel->clear();
	m_model->setConstructionLines(nullptr);
	// an empty chart would show scales of nothing: the note says why there is none
	m_chart->setVisible(m_file != nullptr);
	if (m_file == nullptr) {
		m_line->setVisible(false);
		m_lineLabel->setVisible(false);
		placeMark();
		m_chart->updateConstructionLines();
		m_chart->allowUpdateAndReplot();
		return;
	}
	const PlotwiseOutputFile & f = *m_file;
	const std::vector<int> directions = f.varyingDirections();
	const bool field = f.m_kind == PlotwiseOutputFile::Field2D;
	m_line->setVisible(field);
	m_lineLabel->setVisible(field);
	// the cell the line of a field passes through
	const unsigned int through = m_linePosition < f.m_positions.size() ? m_linePosition : 0;
	m_order.clear();
	if (field) {
		// The line runs along one varying direction and keeps the grid index in the other fixed.
		// In an x-y field, AlongRow gives m_direction 0 and across 1, so the positions with the y
		// index of the chosen cell are taken.
		m_direction = directions[line() == AlongRow ? 0 : 1];
		const int across = directions[line() == AlongRow ? 1 : 0];
		const unsigned int fixed = f.m_positions[through].m_index[across];
		for (unsigned int p = 0; p < f.m_positions.size(); ++p) {
			if (f.m_positions[p].m_index[across] == fixed)
				m_order.push_back(p);
		}
		const QLocale locale;
		for (int n = 0; n < 2; ++n)
			m_line->setItemText(n, (n == 0 ? tr("Along the row (%1)") : tr("Along the column (%1)")).arg(AXES[directions[n]]));
		m_lineLabel->setText(tr("through element %1 at %2 = %3 m (click a cell of the colour map for another)")
							 .arg(f.m_positions[through].m_number).arg(AXES[across])
							 .arg(locale.toString(f.m_positions[through].m_coordinate[across], 'g', 6)));
		// The key names file, axis and fixed index: switching the extremes on gives the same key,
		// another row or column a different one.
		m_zoomKey = QString("%1|%2|%3").arg(f.m_path, AXES[m_direction]).arg(fixed);
	}
	else {
		m_direction = directions.front();
		m_order.resize(f.m_positions.size());
		std::iota(m_order.begin(), m_order.end(), 0u);
		m_zoomKey = f.m_path;
	}
	// Rising coordinates are needed twice: cellAt() searches the cell starts by bisection, and the
	// cells of sides are built from their neighbours. Equal coordinates keep the file's order.
	std::stable_sort(m_order.begin(), m_order.end(), [&f, this](unsigned int a, unsigned int b) {
		return f.m_positions[a].m_coordinate[m_direction] < f.m_positions[b].m_coordinate[m_direction];
	});
	m_coordinates.clear();
	for (unsigned int p : m_order)
		m_coordinates.push_back(f.m_positions[p].m_coordinate[m_direction]);
	// Zeros only give the first series its length; showTime() below replaces them before the chart
	// is drawn.
	m_values.assign(m_order.size(), 0.0);
	// the cells along the profile: those of the grid, or (for sides) halfway to the neighbours
	for (std::size_t n = 0; n < m_order.size(); ++n) {
		const unsigned int index = f.m_positions[m_order[n]].m_index[m_direction];
		const std::vector<double> borders = f.m_type == RESFILE::ResFile::FLUX ? std::vector<double>()
																			  : f.cellBorders(m_direction, index, index);
		if (borders.size() == 2) {
			m_cellStart.push_back(borders[0]);
			m_cellEnd.push_back(borders[1]);
			continue;
		}
		// Sides at 0, 0.1 and 0.3 m get the cells -0.05 to 0.05, 0.05 to 0.2 and 0.2 to 0.4:
		// borders lie halfway between neighbours, and the outer ones mirror the distance to the
		// only neighbour. A single side gets a cell of zero width at its coordinate.
		const double c = m_coordinates[n];
		const double before = n > 0 ? m_coordinates[n - 1] : (n + 1 < m_order.size() ? 2 * c - m_coordinates[n + 1] : c);
		const double after = n + 1 < m_order.size() ? m_coordinates[n + 1] : 2 * c - before;
		m_cellStart.push_back(n > 0 ? m_cellEnd.back() : c - (c - before) / 2);
		m_cellEnd.push_back(c + (after - c) / 2);
	}

	const KOR::Unit metre("m");
	const KOR::Unit unit = PlotwiseFormat::valueUnit(f.m_valueUnit);
	const KOR::UnitVector x = unitVector(m_coordinates, metre);
	const QString quantity = QString("%1 [%2]").arg(f.shownQuantity(), f.shownUnit());
	m_unitTexts.clear();
	// Links the unit's name, as the chart's tracker passes it, to the text the windows show for
	// it.
	m_unitTexts.add(ACM::AxisYLeft, QString::fromStdString(unit.name()), f.shownUnit());
	try {
		m_model->addDataSet(x, unitVector(m_values, unit), quantity);
		QPen pen(PlotwiseFormat::curveColor(0));
		pen.setWidth(2);
		m_model->setSeriesData(QVariant::fromValue(pen), 0, LSM::SeriesPen);
		const QColor limitColors[2] = { QColor("#2ca0e0"), QColor("#d62728") };
		if (m_extremes->isChecked()) {
			const std::vector<double> * minima = nullptr;
			const std::vector<double> * maxima = nullptr;
			// The first call passes over the whole file and may throw; later calls use the values
			// the file has kept.
			m_file->extremes(minima, maxima);
			const std::vector<double> * limits[2] = { minima, maxima };
			const QString titles[2] = { tr("Minimum over all times"), tr("Maximum over all times") };
			for (int n = 0; n < 2; ++n) {
				std::vector<double> & v = m_extremeValues[n];
				// The extremes come in the file's order and are sorted like the curve: with
				// m_order 4, 1 the points get the extremes of positions 4 and 1.
				for (unsigned int p : m_order)
					v.push_back((*limits[n])[p]);
				m_model->addDataSet(x, unitVector(v, unit), titles[n]);
				QPen limitPen(limitColors[n]);
				limitPen.setStyle(Qt::DashLine);
				limitPen.setWidth(1);
				// Series 0 is the current time, 1 the minimum and 2 the maximum; trackedValue()
				// relies on these numbers.
				m_model->setSeriesData(QVariant::fromValue(limitPen), n + 1, LSM::SeriesPen);
			}
		}
	}
	catch (std::exception & ex) {
		m_model->clear();
		showNote(QString::fromStdString(ex.what()));
		// Makes the mark, the trackers, clicks and csvText() treat the view as empty until the
		// next setFile().
		m_file = nullptr;
		placeMark();
		m_chart->setVisible(false);
		m_chart->allowUpdateAndReplot();
		return;
	}
	m_model->setAxisData(tr("Coordinate %1 [m]").arg(AXES[m_direction]), ACM::AxisX, CCM::AxisTitleText);
	m_model->setAxisData(quantity, ACM::AxisYLeft, CCM::AxisTitleText);
	m_model->setAxisData(false, ACM::AxisYRight, CCM::AxisEnabled);
	m_model->setData(f.m_name, ACM::TitleText);
	// the lines of the construction across the profile's direction: those of the x-y plane
	const bool xyPlane = !field || (directions[0] == 0 && directions[1] == 1);
	if (m_direction < 2 && f.m_geometry && xyPlane) {
		// A copy, because the geometry is shared and const while the lines are turned and thinned
		// out here.
		std::unique_ptr<RESFILE::ConstructionLines2D> lines(new RESFILE::ConstructionLines2D(f.m_geometry->m_constructionLines));
		// For a profile along y, the borders it crosses are the horizontal ones; they have to
		// become the vertical lines, which the filter below handles and the chart draws.
		if (m_direction == 1)
			lines->swapLineDirection();
		// only the lines that the profile crosses (in a 2D construction, those of its own row or column)
		const double across = f.m_positions[field ? through : 0].m_coordinate[m_direction == 0 ? 1 : 0];
		for (std::vector<RESFILE::ConstructionLine2D> * list : { &lines->m_verticalLines, &lines->m_verticalBoundaryLines }) {
			std::vector<RESFILE::ConstructionLine2D> crossed;
			for (const RESFILE::ConstructionLine2D & l : *list) {
				// The ends may come in either order, hence min and max. A line from 0 to 0.2 m is
				// kept for a row at 0.15 m and dropped for one at 0.25 m; an end exactly on the
				// row counts as crossed.
				if (std::min(l.start, l.end) <= across && across <= std::max(l.start, l.end))
					crossed.push_back(l);
			}
			list->swap(crossed);
		}
		m_model->setConstructionLines(std::move(lines));
	}
	m_chart->updateConstructionLines();
	showTime();
	m_chart->allowUpdateAndReplot();
}


void PlotwiseProfileView::showTime() {
	if (m_file == nullptr)
		return;
	const unsigned int index = timeIndex();
	try {
		// Read into a buffer first: if the row cannot be read, the values, mark and time label
		// stay untouched and the note gives the reason.
		m_file->row(index, m_row);
		for (std::size_t n = 0; n < m_order.size(); ++n)
			m_values[n] = m_row[m_order[n]];
	}
	catch (std::exception & ex) {
		showNote(QString::fromStdString(ex.what()));
		return;
	}
	// Only now, since the mark takes its height from the new values.
	placeMark();
	m_model->setYValues(0, m_values.data());
	m_timeLabel->setText(PlotwiseFormat::timeText(m_file->m_startYear, m_file->timePoints()[index], m_file->m_timeUnit));
}


void PlotwiseProfileView::setMarkedPosition(int position) {
	// A value position of the file, not an index on the curve, so the mark finds its cell again
	// after a change of time or line. A negative number hides it.
	m_marked = position;
	placeMark();
	m_chart->replot();
}


void PlotwiseProfileView::placeMark() {
	bool shown = false;
	if (m_file != nullptr && m_marked >= 0) {
		// A marked cell outside the row or column shown is not in m_order, and the mark is hidden
		// without being forgotten.
		const std::vector<unsigned int>::const_iterator it = std::find(m_order.begin(), m_order.end(),
																		static_cast<unsigned int>(m_marked));
		const std::size_t n = static_cast<std::size_t>(it - m_order.begin());
		// a value the file does not hold (NaN) has no place
		if (it != m_order.end() && n < m_values.size() && !std::isnan(m_values[n])) {
			m_mark->setValue(m_coordinates[n], m_values[n]);
			shown = true;
		}
	}
	m_mark->setVisible(shown);
}


void PlotwiseProfileView::onChartClicked(double x, double) {
	// Only the x coordinate counts, so a click anywhere above or below the curve selects the cell
	// at that place.
	const int n = cellAt(x);
	if (m_file == nullptr || n < 0)
		return;
	const unsigned int p = m_order[static_cast<std::size_t>(n)];
	setMarkedPosition(static_cast<int>(p));
	Q_EMIT cellClicked(p);
}


int PlotwiseProfileView::cellAt(double x) const {
	// Written as negated comparisons so that a NaN coordinate also gives -1.
	if (m_cellStart.empty() || !(x >= m_cellStart.front()) || !(x <= m_cellEnd.back()))
		return -1;
	// Finds the first cell that starts after x; the one before it is the candidate, and exists
	// because x is not below the first start. With starts 0, 0.05 and 0.2, x = 0.05 gives the
	// second cell: a shared border belongs to the cell behind it.
	const std::size_t after = static_cast<std::size_t>(std::upper_bound(m_cellStart.begin(), m_cellStart.end(), x)
													   - m_cellStart.begin());
	const std::size_t n = after - 1;
	// between two cells that do not touch there is none
	if (x > m_cellEnd[n])
		return -1;
	return static_cast<int>(n);
}


double PlotwiseProfileView::trackedValue(int series, double x, QString & text) const {
	const int n = cellAt(x);
	if (m_file == nullptr || n < 0 || series < 0 || series > 2)
		return std::numeric_limits<double>::quiet_NaN();
	const std::size_t cell = static_cast<std::size_t>(n);
	// The extreme values are empty while the check box is off.
	if (series > 0 && cell >= m_extremeValues[series - 1].size())
		return std::numeric_limits<double>::quiet_NaN();
	const double v = series == 0 ? m_values[cell] : m_extremeValues[series - 1][cell];
	const QString label = series == 0 ? m_file->shownQuantity()
									  : (series == 1 ? tr("Minimum over all times") : tr("Maximum over all times"));
	text = PlotwiseFormat::valueText(label, v, m_file->shownUnit());
	return v;
}


QString PlotwiseProfileView::trackedCell(double x) const {
	const int n = cellAt(x);
	if (m_file == nullptr || n < 0)
		return QString();
	const unsigned int p = m_order[static_cast<std::size_t>(n)];
	// The caption names the coordinates in all varying directions, so for a field also the one
	// across the line.
	QString text = m_file->cellCaption(p, m_file->varyingDirections());
	const QString material = m_file->materialName(p);
	if (!material.isEmpty())
		text += "\n" + material;
	return text;
}


// One line per curve point in the order of the profile, with two more columns while the extremes
// are shown. The headings use the file's own quantity and unit, not the texts of the windows. An
// exception from reading the extremes passes to the caller.
std::string PlotwiseProfileView::csvText() const {
	if (m_file == nullptr)
		return std::string();
	const PlotwiseOutputFile & f = *m_file;
	const QString time = PlotwiseFormat::timeText(f.m_startYear, f.timePoints()[timeIndex()], f.m_timeUnit);
	std::string text = PlotwiseFormat::quoted(tr("Coordinate %1 [m]").arg(AXES[m_direction])) + ","
		+ PlotwiseFormat::quoted(QString("%1 [%2] %3 %4").arg(f.m_quantity, f.m_valueUnit, f.m_name, time));
	const std::vector<double> * minima = nullptr;
	const std::vector<double> * maxima = nullptr;
	if (extremesVisible()) {
		m_file->extremes(minima, maxima);
		text += "," + PlotwiseFormat::quoted(tr("Minimum over all times [%1]").arg(f.m_valueUnit))
			+ "," + PlotwiseFormat::quoted(tr("Maximum over all times [%1]").arg(f.m_valueUnit));
	}
	text += '\n';
	for (std::size_t n = 0; n < m_order.size(); ++n) {
		text += PlotwiseFormat::number(m_coordinates[n]) + "," + PlotwiseFormat::number(m_values[n]);
		// The extremes are taken straight from the file here, so they need the value position,
		// while coordinates and values are already in curve order.
		if (minima != nullptr)
			text += "," + PlotwiseFormat::number((*minima)[m_order[n]]) + "," + PlotwiseFormat::number((*maxima)[m_order[n]]);
		text += '\n';
	}
	return text;
}
