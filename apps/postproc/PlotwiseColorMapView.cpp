/*
 * Shows one field of an output file as a coloured grid and translates between grid cells and the
 * value positions of the file. setFile() accepts or refuses a file and calls rebuild(), which
 * chooses the two drawn directions (m_axes), fills the table from cell to position (m_cells) and
 * sets up the model. showTime() then reads one row of values and spreads it over the cells through
 * that table. Moving the slider repeats only this last step, while another slice or range setting
 * runs the whole rebuild. Clicks, hover and CSV export use the same table to get back from a cell
 * to its position.
 */
#include "PlotwiseColorMapView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qwt_plot_marker.h>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_Chart.h>

#include "PlotwiseCanvasClick.h"
#include "PlotwiseColorGridModel.h"
#include "PlotwiseFormat.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseZoomButton.h"

namespace {

typedef CHL::AbstractChartModel ACM;
typedef CHL::AbstractCartesianChartModel CCM;
typedef CHL::AbstractColorGridSeriesModel CGM;

// Indexed by grid direction, as m_axes and sliceNormal() count them; the names also form part of
// the zoom key in rebuild().
const char * const AXES[3] = { "x", "y", "z" };

/*! The title of the coordinate axes in the charts of a session that Hygrion6 writes. */
const char * const SESSION_AXIS_TITLE = "Coordinate [$unit]";

} // namespace


PlotwiseColorMapView::PlotwiseColorMapView(QWidget * parent) :
	QWidget(parent)
{
	m_slider = new QSlider(Qt::Horizontal, this);
	m_slider->setRange(0, 0);
	m_timeLabel = new QLabel(this);
	m_timeLabel->setMinimumWidth(220);
	m_sliceLabel = new QLabel(tr("Slice across"), this);
	m_sliceNormal = new QComboBox(this);
	for (const char * axis : AXES)
		m_sliceNormal->addItem(axis);
	// Starts with the slice across z, which shows the x-y plane. The signals are connected further
	// down, so this does not trigger a rebuild.
	m_sliceNormal->setCurrentIndex(2);
	m_sliceIndex = new QSpinBox(this);
	m_sliceIndex->setPrefix(tr("index "));
	m_fixedRange = new QCheckBox(tr("Colour range over all times"), this);
	m_note = new QLabel(this);
	m_note->setWordWrap(true);
	m_note->setVisible(false);
	m_chart = new CHL::Chart(this);
	m_model = new PlotwiseColorGridModel(this);
	m_chart->setModel(m_model);
	// the hover names the cell under the mouse with the file's value
	m_chart->setTrackerTexts(std::function<QString(double)>(), [this](double x, double y) { return cellText(x, y); });
	m_chart->setWheelZoomEnabled(true);
	connect(new PlotwiseCanvasClick(m_chart), &PlotwiseCanvasClick::clicked, this, &PlotwiseColorMapView::onChartClicked);
	m_mark = PlotwiseCanvasClick::attachMark(m_chart);

	QHBoxLayout * controls = new QHBoxLayout;
	QLabel * label = new QLabel(tr("Time:"), this);
	label->setBuddy(m_slider);
	controls->addWidget(label);
	controls->addWidget(m_slider, 1);
	controls->addWidget(m_timeLabel);
	controls->addWidget(m_sliceLabel);
	controls->addWidget(m_sliceNormal);
	controls->addWidget(m_sliceIndex);
	controls->addWidget(m_fixedRange);
	m_zoom = new PlotwiseZoomButton(m_chart, this);
	controls->addWidget(m_zoom);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->addLayout(controls);
	layout->addWidget(m_note);
	layout->addWidget(m_chart, 1);

	connect(m_slider, &QSlider::valueChanged, this, &PlotwiseColorMapView::onSliderMoved);
	connect(m_sliceNormal, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlotwiseColorMapView::onSliceChanged);
	connect(m_sliceIndex, qOverload<int>(&QSpinBox::valueChanged), this, &PlotwiseColorMapView::onSliceChanged);
	connect(m_fixedRange, &QCheckBox::toggled, this, &PlotwiseColorMapView::onFixedRangeToggled);
	// Has to come last: it runs rebuild(), which uses the chart, the mark, the model and the zoom
	// button.
	setFile(nullptr, 0, std::string());
}


PlotwiseColorMapView::~PlotwiseColorMapView() {
	// Deleted here, while the members still exist, because the chart's hover callback reads them
	// through cellText(). Left to the QWidget destructor, the chart would outlive m_cells and
	// m_row.
	delete m_chart;
}


void PlotwiseColorMapView::showNote(const QString & text) {
	m_note->setText(text);
	m_note->setVisible(!text.isEmpty());
}


QString PlotwiseColorMapView::note() const {
	return m_note->text();
}


// m_file is set only after all checks have passed, so elsewhere a non-null m_file means a loaded
// 2D or 3D field with at least one time point. A refused file leaves a note and an empty view.
void PlotwiseColorMapView::setFile(PlotwiseOutputFile * file, unsigned int timeIndex, const std::string & chartModel) {
	m_file = nullptr;
	m_chartModel = chartModel;
	if (file == nullptr) {
		showNote(tr("Select an output file of a 2D or 3D field."));
	}
	else if (file->m_kind != PlotwiseOutputFile::Field2D && file->m_kind != PlotwiseOutputFile::Field3D) {
		showNote(tr("'%1' holds no 2D or 3D field.").arg(file->m_name));
	}
	else if (!file->loadData() || file->timePoints().empty()) {
		showNote(file->m_status == PlotwiseOutputFile::Unreadable ? file->m_note
																  : tr("'%1' holds no time points yet.").arg(file->m_name));
	}
	else {
		m_file = file;
		showNote(QString());
	}
	const bool field3D = m_file != nullptr && m_file->m_kind == PlotwiseOutputFile::Field3D;
	m_sliceLabel->setVisible(field3D);
	m_sliceNormal->setVisible(field3D);
	m_sliceIndex->setVisible(field3D);
	{
		// A changed range or value would otherwise call onSliderMoved(), which would read the new
		// file through the cell table of the old one and announce a time nobody chose.
		const QSignalBlocker block(m_slider);
		const int last = m_file == nullptr ? 0 : static_cast<int>(m_file->timePoints().size()) - 1;
		m_slider->setRange(0, last);
		// The index is limited to INT_MAX before the cast so that a huge one cannot turn negative,
		// then to the last time point: index 500 of 100 time points selects 99.
		m_slider->setValue(std::min(static_cast<int>(std::min<unsigned int>(timeIndex, INT_MAX)), last));
	}
	m_slider->setEnabled(m_file != nullptr);
	m_fixedRange->setEnabled(m_file != nullptr);
	rebuild();
}


void PlotwiseColorMapView::setTimeIndex(unsigned int index) {
	// Goes through the slider's signal, so a new index redraws the values and emits
	// timeIndexChanged(), while the present one does nothing.
	m_slider->setValue(static_cast<int>(std::min<unsigned int>(index, static_cast<unsigned int>(m_slider->maximum()))));
}


unsigned int PlotwiseColorMapView::timeIndex() const {
	return static_cast<unsigned int>(m_slider->value());
}


void PlotwiseColorMapView::setSlice(int normal, unsigned int index) {
	// With both controls silent, the explicit call at the end does one rebuild instead of one for
	// each control that changes.
	const QSignalBlocker block(m_sliceNormal);
	const QSignalBlocker block2(m_sliceIndex);
	m_sliceNormal->setCurrentIndex(std::clamp(normal, 0, 2));
	if (m_file != nullptr) {
		const int d = m_sliceNormal->currentIndex();
		// The range of the new direction must be in place before the value is set, because the
		// spin box clamps the value to its range and would otherwise use that of the old
		// direction.
		m_sliceIndex->setRange(static_cast<int>(m_file->m_indexMin[d]), static_cast<int>(m_file->m_indexMax[d]));
	}
	m_sliceIndex->setValue(static_cast<int>(std::min<unsigned int>(index, INT_MAX)));
	onSliceChanged();
}


int PlotwiseColorMapView::sliceNormal() const {
	return m_sliceNormal->currentIndex();
}


unsigned int PlotwiseColorMapView::sliceIndex() const {
	return static_cast<unsigned int>(m_sliceIndex->value());
}


void PlotwiseColorMapView::setFixedRange(bool fixed) {
	// The check box signals only a real change, and the rebuild follows from that signal.
	m_fixedRange->setChecked(fixed);
}


void PlotwiseColorMapView::onSliderMoved(int) {
	// The grid stays as it is; only the values are exchanged. The signal follows afterwards, so
	// receivers find the new time already shown.
	showTime();
	Q_EMIT timeIndexChanged(timeIndex());
}


void PlotwiseColorMapView::onSliceChanged() {
	rebuild();
}


void PlotwiseColorMapView::onFixedRangeToggled(bool) {
	rebuild();
}


int PlotwiseColorMapView::positionAt(unsigned int i, unsigned int j, unsigned int k) const {
	if (m_file == nullptr)
		return -1;
	const unsigned int index[3] = { i, j, k };
	const int a = m_axes[0];
	const int b = m_axes[1];
	// Only the two drawn directions are checked against the field here. The third index matters
	// for a 3D field alone, where it must be that of the slice; for a 2D field it is ignored.
	if (index[a] < m_file->m_indexMin[a] || index[a] > m_file->m_indexMax[a]
		|| index[b] < m_file->m_indexMin[b] || index[b] > m_file->m_indexMax[b])
	{
		return -1;
	}
	if (m_file->m_kind == PlotwiseOutputFile::Field3D && index[sliceNormal()] != sliceIndex())
		return -1;
	// Grid indices need not start at 0, so the minima are subtracted. With a from 5 to 9 and b
	// from 2, the indices 7 and 4 give entry (4 - 2) * 5 + (7 - 5) = 12.
	const unsigned int columns = m_file->m_indexMax[a] - m_file->m_indexMin[a] + 1;
	return m_cells[(index[b] - m_file->m_indexMin[b]) * columns + (index[a] - m_file->m_indexMin[a])];
}


void PlotwiseColorMapView::rebuild() {
	// The zoom has to be saved before the new layout replaces the axes, and can be restored only
	// once that layout exists.
	m_zoom->keepZoom();
	rebuildChart();
	// a field shows its slices across one direction in one zoom
	QString key;
	// Evaluated after rebuildChart(), which may have dropped the file; the key is then empty.
	// Slices across another direction get a key of their own, since their axes show other
	// coordinates.
	if (m_file != nullptr)
		key = m_file->m_kind == PlotwiseOutputFile::Field3D ? m_file->m_path + "|" + AXES[sliceNormal()] : m_file->m_path;
	m_zoom->restoreZoom(key);
}


void PlotwiseColorMapView::rebuildChart() {
	// Holds back drawing while grid, titles and values change one by one; each return below has to
	// release it again with allowUpdateAndReplot().
	m_chart->prohibitUpdate();
	// the chosen cell is the main window's to mark again
	m_marked = -1;
	m_mark->setVisible(false);
	m_timeLabel->clear();
	m_cells.clear();
	// an empty chart would show scales of nothing and the title of the file shown before: the
	// note says why there is none
	m_chart->setVisible(m_file != nullptr);
	if (m_file == nullptr) {
		m_model->clearGrid();
		m_model->setData(QString(), ACM::TitleText);
		m_chart->allowUpdateAndReplot();
		return;
	}
	const PlotwiseOutputFile & f = *m_file;
	const std::vector<int> directions = f.varyingDirections();
	int normal = -1;
	if (f.m_kind == PlotwiseOutputFile::Field3D) {
		normal = sliceNormal();
		// The two directions other than the normal, in ascending order: normal 0 gives 1 and 2,
		// normal 1 gives 0 and 2, normal 2 gives 0 and 1.
		m_axes[0] = normal == 0 ? 1 : 0;
		m_axes[1] = normal == 2 ? 1 : 2;
		// A narrower range can clamp the value, and the resulting signal would start a second
		// rebuild inside this one.
		const QSignalBlocker block(m_sliceIndex);
		const int value = m_sliceIndex->value();
		m_sliceIndex->setRange(static_cast<int>(f.m_indexMin[normal]), static_cast<int>(f.m_indexMax[normal]));
		m_sliceIndex->setValue(value);
	}
	else {
		// A 2D field is drawn over the two directions in which its indices vary, which need not be
		// x and y.
		m_axes[0] = directions[0];
		m_axes[1] = directions[1];
	}
	const int a = m_axes[0];
	const int b = m_axes[1];
	const unsigned int columns = f.m_indexMax[a] - f.m_indexMin[a] + 1;
	// Both end indices count, so 3 to 7 makes 5 rows. The product below is formed in 64 bits,
	// because 100000 x 100000 cells would overflow an unsigned int.
	const unsigned int rows = f.m_indexMax[b] - f.m_indexMin[b] + 1;
	// a few values scattered over a huge grid would need a huge picture
	if (static_cast<unsigned long long>(columns) * rows > MAX_CELLS) {
		showNote(tr("The field spans %1 x %2 grid cells, more than a colour map shows (%3).")
				 .arg(columns).arg(rows).arg(MAX_CELLS));
		// Without m_file, showTime(), positionAtPoint() and csvText() return early, so none of
		// them meets the emptied cell table.
		m_file = nullptr;
		m_model->clearGrid();
		m_model->setData(QString(), ACM::TitleText);
		m_chart->setVisible(false);
		m_chart->allowUpdateAndReplot();
		return;
	}
	m_cells.assign(static_cast<std::size_t>(columns) * rows, -1);
	// Fills the table from the positions, since the file lists values and not grid cells. Cells
	// that no position names keep -1, and if two positions share a cell the later one wins.
	for (std::size_t p = 0; p < f.m_positions.size(); ++p) {
		const unsigned int * index = f.m_positions[p].m_index;
		if (normal >= 0 && index[normal] != sliceIndex())
			continue;
		m_cells[(index[b] - f.m_indexMin[b]) * columns + (index[a] - f.m_indexMin[a])] = static_cast<int>(p);
	}

	// construction lines are those of the x-y plane
	std::unique_ptr<RESFILE::ConstructionLines2D> lines;
	// The model gets a copy of its own, as it takes ownership of the lines it is given.
	if (a == 0 && b == 1)
		lines.reset(new RESFILE::ConstructionLines2D(f.m_geometry->m_constructionLines));
	const KOR::Unit unit = PlotwiseFormat::valueUnit(f.m_valueUnit);
	// The borders must enclose exactly columns x rows cells, or the model would ignore the values
	// that showTime() passes with the length of m_cells.
	std::vector<double> x = f.cellBorders(a, f.m_indexMin[a], f.m_indexMax[a]);
	std::vector<double> y = f.cellBorders(b, f.m_indexMin[b], f.m_indexMax[b]);
	// This also sets all values to NaN, which is why showTime() has to follow before the chart is
	// drawn.
	m_model->setGrid(x, y, KOR::Unit("m"), unit, std::move(lines));

	// Colour map, titles and proportions are defaults at this point: they are set before the
	// session's chart is read so that it can replace them.
	m_model->setSeriesData(QVariant::fromValue(PlotwiseFormat::standardColorMap(PlotwiseFormat::isMoistureUnit(f.m_valueUnit))),
						   0, CGM::ColorGridColorMap);
	m_model->setAxisData(tr("Coordinate %1 [m]").arg(AXES[a]), ACM::AxisX, CCM::AxisTitleText);
	m_model->setAxisData(tr("Coordinate %1 [m]").arg(AXES[b]), ACM::AxisYLeft, CCM::AxisTitleText);
	m_model->setAxisData(QString("%1 [%2]").arg(f.shownQuantity(), f.shownUnit()), ACM::AxisYRight, CCM::AxisTitleText);
	m_model->setData(f.m_name, ACM::TitleText);
	// the construction in its true proportions
	m_model->setAxisData(true, ACM::AxisX, CCM::AxisProportional);

	if (!m_chartModel.empty()) {
		try {
			TiXmlDocument document;
			KOR::parseXMLDocument(document, m_chartModel, "Error in line %1 of the session's chart:\n%2",
								  "[PlotwiseColorMapView::rebuild]");
			if (const TiXmlElement * root = KOR::singleRootElement(document, "ChartModel")) {
				// Reading works on top of the defaults. If it throws, the note tells so and the
				// chart goes on with what has been set up to then.
				m_model->readXML(root);
				// a session names the title in an element "Text" of "TitleText", which may be hidden
				const TiXmlElement * properties = root->FirstChildElement("ChartProperties");
				const TiXmlElement * title = properties == nullptr ? nullptr : properties->FirstChildElement("TitleText");
				const TiXmlElement * text = title == nullptr ? nullptr : title->FirstChildElement("Text");
				if (text != nullptr) {
					// Only the value 0 hides the title; without the attribute it is shown. A
					// hidden title becomes an empty text in the model.
					const TiXmlAttribute * visible = KOR::attributeByName(title, "visible");
					const bool hidden = visible != nullptr && KOR::trimValueText(visible->ValueStr()) == "0";
					// the title Hygrion6 writes, keyword and file name, names the quantity as the list does
					const QString titleText = f.shownChartName(QString::fromUtf8(KOR::GetText(text)));
					m_model->setData(hidden ? QString() : titleText, ACM::TitleText);
				}
				else if (m_model->data(ACM::TitleText).toString().isEmpty()) {
					// A session chart that has no such element and leaves the title empty gets the
					// file name again.
					m_model->setData(f.m_name, ACM::TitleText);
				}
			}
		}
		catch (KOR::Exception & ex) {
			showNote(tr("The session's chart of this file cannot be applied: %1").arg(QString::fromStdString(ex.what())));
		}
		// the axis titles that Hygrion6 writes are the viewer's own, in the program's language
		for (int d = 0; d < 2; ++d) {
			// This and the units below stand after the catch, so they are applied even when the
			// session's chart could not be read.
			const ACM::AxisPosition axis = d == 0 ? ACM::AxisX : ACM::AxisYLeft;
			// A title that differs from the session's standard text is kept.
			if (m_model->axisData(axis, CCM::AxisTitleText).toString() == SESSION_AXIS_TITLE)
				m_model->setAxisData(tr("Coordinate %1 [m]").arg(AXES[m_axes[d]]), axis, CCM::AxisTitleText);
		}
		// the chart draws the coordinates in m and the values in their own unit
		m_model->setAxisData(KOR::Unit("m").id(), ACM::AxisX, CCM::AxisUnitId);
		m_model->setAxisData(KOR::Unit("m").id(), ACM::AxisYLeft, CCM::AxisUnitId);
		m_model->setAxisData(unit.id(), ACM::AxisYRight, CCM::AxisUnitId);
	}
	// each cell in the colour of its own value: a picture interpolated between the cells would
	// blend the values of two materials across their border
	m_model->setSeriesData(0, 0, CGM::ColorGridInterpolation);

	if (m_fixedRange->isChecked()) {
		const std::vector<double> * minima = nullptr;
		const std::vector<double> * maxima = nullptr;
		try {
			// The pointers are set by this call to the lowest and highest values over time. A
			// failure is reported in the note and the map is still drawn.
			m_file->extremes(minima, maxima);
			double lo = std::numeric_limits<double>::infinity();
			double hi = -lo;
			// Runs over the whole vectors and not just the positions in m_cells, so all slices of
			// a 3D field share one range. Minima 2, NaN, 5 and maxima 8, NaN, 9 give 2 to 9.
			for (std::size_t p = 0; p < minima->size(); ++p) {
				if (!std::isnan((*minima)[p]))
					lo = std::min(lo, (*minima)[p]);
				if (!std::isnan((*maxima)[p]))
					hi = std::max(hi, (*maxima)[p]);
			}
			// Without a single number lo stays above hi, and no limits are set.
			if (lo <= hi) {
				m_model->setSeriesData(false, 0, CGM::ColorGridAutoScale);
				m_model->setSeriesData(lo, 0, CGM::ColorGridMinimumZ);
				m_model->setSeriesData(hi, 0, CGM::ColorGridMaximumZ);
			}
		}
		catch (std::exception & ex) {
			showNote(QString::fromStdString(ex.what()));
		}
	}
	else {
		// Set explicitly, because an earlier fixed range or the session's chart may have switched
		// it off.
		m_model->setSeriesData(true, 0, CGM::ColorGridAutoScale);
	}
	// The values go in before drawing is released, so the chart is drawn once with grid and values
	// together.
	showTime();
	m_chart->allowUpdateAndReplot();
}


void PlotwiseColorMapView::showTime() {
	if (m_file == nullptr)
		return;
	const unsigned int index = timeIndex();
	try {
		// m_row keeps the values by position for the hover text too. If reading fails, the model
		// and the time label stay as they were.
		m_file->row(index, m_row);
	}
	catch (std::exception & ex) {
		showNote(QString::fromStdString(ex.what()));
		return;
	}
	// Cells without a position stay NaN. With cells 2, -1, 0 and the row 10, 11, 12 the grid
	// receives 12, NaN, 10.
	m_values.assign(m_cells.size(), std::numeric_limits<double>::quiet_NaN());
	for (std::size_t c = 0; c < m_cells.size(); ++c) {
		if (m_cells[c] >= 0)
			m_values[c] = m_row[static_cast<std::size_t>(m_cells[c])];
	}
	m_model->setValues(m_values);
	m_timeLabel->setText(PlotwiseFormat::timeText(m_file->m_startYear, m_file->timePoints()[index], m_file->m_timeUnit));
}


int PlotwiseColorMapView::positionAtPoint(double x, double y) const {
	if (m_file == nullptr || m_model->columns() == 0 || m_model->rows() == 0)
		return -1;
	// the cell whose borders enclose the point; a point on a border belongs to the cell after it
	auto cellOf = [](const std::vector<double> & borders, double v) -> long {
		// Written as negated comparisons so that a NaN coordinate is refused as well. The grid
		// check above ensures that there are borders to compare with.
		if (!(v >= borders.front()) || !(v <= borders.back()))
			return -1;
		const std::size_t n = static_cast<std::size_t>(std::upper_bound(borders.begin(), borders.end(), v) - borders.begin());
		// With borders 0, 1, 3 the point 1 finds n = 2 and thus cell 1. The point 3 finds n = 3,
		// which is cut to 2, so the outermost border still belongs to the last cell.
		return static_cast<long>(std::min(n, borders.size() - 1)) - 1;
	};
	const long c = cellOf(m_model->xBorders(), x);
	const long r = cellOf(m_model->yBorders(), y);
	if (c < 0 || r < 0)
		return -1;
	return m_cells[static_cast<std::size_t>(r) * m_model->columns() + static_cast<std::size_t>(c)];
}


void PlotwiseColorMapView::setMarkedPosition(int position) {
	// A position outside the field or in another slice removes the mark instead of keeping the old
	// one. No signal is emitted, so a caller can answer cellClicked() with this call without a
	// loop.
	m_marked = -1;
	if (m_file != nullptr && position >= 0 && static_cast<std::size_t>(position) < m_file->m_positions.size()) {
		const PlotwiseOutputFile::Position & pos = m_file->m_positions[static_cast<std::size_t>(position)];
		const bool inSlice = m_file->m_kind != PlotwiseOutputFile::Field3D || pos.m_index[sliceNormal()] == sliceIndex();
		if (inSlice) {
			m_marked = position;
			// The cross sits at the position's own coordinate, which need not be the middle of the
			// drawn cell.
			m_mark->setValue(pos.m_coordinate[m_axes[0]], pos.m_coordinate[m_axes[1]]);
		}
	}
	m_mark->setVisible(m_marked >= 0);
	m_chart->replot();
}


void PlotwiseColorMapView::onChartClicked(double x, double y) {
	const int p = positionAtPoint(x, y);
	// A click beside the cells with values leaves the present choice alone.
	if (p < 0)
		return;
	// Marked before the signal, so that receivers already find the new markedPosition().
	setMarkedPosition(p);
	Q_EMIT cellClicked(static_cast<unsigned int>(p));
}


QString PlotwiseColorMapView::cellText(double x, double y) const {
	const int p = positionAtPoint(x, y);
	if (p < 0)
		return QString();
	// A position of 0 or more implies that there is a file, so no further check is needed.
	const PlotwiseOutputFile & f = *m_file;
	const unsigned int position = static_cast<unsigned int>(p);
	QStringList lines;
	lines << f.cellCaption(position, { m_axes[0], m_axes[1] });
	const QString material = f.materialName(position);
	if (!material.isEmpty())
		lines << material;
	lines << PlotwiseFormat::valueText(f.shownQuantity(), m_row[position], f.shownUnit());
	return lines.join('\n');
}


std::string PlotwiseColorMapView::csvText() const {
	if (m_file == nullptr)
		return std::string();
	const PlotwiseOutputFile & f = *m_file;
	const int a = m_axes[0];
	const int b = m_axes[1];
	// The header uses the names of quantity and unit as the file has them, unlike the hover and
	// the axis titles, which use the shown ones.
	const QString time = PlotwiseFormat::timeText(f.m_startYear, f.timePoints()[timeIndex()], f.m_timeUnit);
	std::string text = PlotwiseFormat::quoted(tr("Coordinate %1 [m]").arg(AXES[a])) + ","
		+ PlotwiseFormat::quoted(tr("Coordinate %1 [m]").arg(AXES[b])) + ","
		+ PlotwiseFormat::quoted(QString("%1 [%2] %3 %4").arg(f.m_quantity, f.m_valueUnit, f.m_name, time)) + "\n";
	const unsigned int columns = m_model->columns();
	for (unsigned int r = 0; r < m_model->rows(); ++r) {
		for (unsigned int c = 0; c < columns; ++c) {
			// Lines are left out only for cells without a position; a position whose value is NaN
			// is written as "NaN". The x direction runs fastest.
			const int p = m_cells[static_cast<std::size_t>(r) * columns + c];
			if (p < 0)
				continue;
			// the centre of the element or side, not of the drawn cell
			const PlotwiseOutputFile::Position & pos = f.m_positions[static_cast<std::size_t>(p)];
			text += PlotwiseFormat::number(pos.m_coordinate[a]) + "," + PlotwiseFormat::number(pos.m_coordinate[b]) + ","
				+ PlotwiseFormat::number(m_model->value(c, r)) + "\n";
		}
	}
	return text;
}
