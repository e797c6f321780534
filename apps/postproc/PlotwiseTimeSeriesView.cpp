/*
 * Draws chosen value columns over time and exports the same curves as CSV. The requested curves
 * are kept in m_curves; a rebuild turns them into series and collects those the model accepted in
 * m_drawn, from which the zoom key, the start year and the CSV text are made. The axis choice
 * lives only in the combo box index. Changes to the model run between keepZoom() and
 * restoreZoom(), and between prohibitUpdate() and allowUpdateAndReplot(), so the zoom survives and
 * the chart is replotted once at the end.
 */
#include "PlotwiseTimeSeriesView.h"

#include <functional>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPen>
#include <QVBoxLayout>

#include <qwt_scale_draw.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_UnitVector.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "PlotwiseCalendarScale.h"
#include "PlotwiseFormat.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseZoomButton.h"

namespace {

typedef CHL::AbstractChartModel ACM;
typedef CHL::AbstractCartesianChartModel CCM;
typedef CHL::AbstractLineSeriesModel LSM;

// Indexed by TimeAxis, so the order must match the enum. The slot of DateAxis is not read: both
// users pick a unit of their own for dates.
const char * const AXIS_UNITS[] = { "", "h", "d", "a" };

} // namespace


PlotwiseTimeSeriesView::PlotwiseTimeSeriesView(QWidget * parent) :
	QWidget(parent)
{
	m_timeAxis = new QComboBox(this);
	// The entries stand in the order of TimeAxis, because the index is cast to the enum and back.
	m_timeAxis->addItem(tr("Dates"));
	m_timeAxis->addItem(tr("Hours"));
	m_timeAxis->addItem(tr("Days"));
	m_timeAxis->addItem(tr("Years"));
	m_note = new QLabel(this);
	m_note->setWordWrap(true);
	m_note->setVisible(false);
	m_note->setStyleSheet("color: #a04000;");
	m_hint = new QLabel(tr("Tick output files in the list, or select one, to draw them over time."), this);
	m_hint->setWordWrap(true);
	m_hint->setAlignment(Qt::AlignCenter);
	m_chart = new CHL::Chart(this);
	m_model = new CHL::LineSeriesContentModel(this);
	m_model->setData(QString(), ACM::TitleText);
	m_chart->setModel(m_model);
	// The units are looked up when the mouse text is made, so a rebuild only has to refill
	// m_unitTexts.
	m_chart->setTrackerUnitTexts([this](ACM::AxisPosition axis, const QString & unitName) {
		return m_unitTexts.text(axis, unitName);
	});

	QHBoxLayout * controls = new QHBoxLayout;
	QLabel * label = new QLabel(tr("Time axis:"), this);
	label->setBuddy(m_timeAxis);
	controls->addWidget(label);
	controls->addWidget(m_timeAxis);
	controls->addStretch(1);
	m_zoom = new PlotwiseZoomButton(m_chart, this);
	controls->addWidget(m_zoom);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->addLayout(controls);
	layout->addWidget(m_hint, 1);
	layout->addWidget(m_chart, 1);
	layout->addWidget(m_note);

	// Connected after the entries are added: the first addItem() changes the current index and
	// would run the slot before chart and zoom button exist.
	connect(m_timeAxis, qOverload<int>(&QComboBox::currentIndexChanged), this,
			&PlotwiseTimeSeriesView::onTimeAxisChanged);
	rebuild();
}


PlotwiseTimeSeriesView::~PlotwiseTimeSeriesView() {
	// the chart draws from the model's arrays: it goes first
	delete m_chart;
}


// Only the file pointers are copied, so the files must live as long as their curves are set here;
// csvText() and zoomKey() read them later.
void PlotwiseTimeSeriesView::setCurves(const std::vector<Curve> & curves) {
	m_curves = curves;
	rebuild();
}


// Takes effect through the index change signal; setting the current entry again does nothing.
void PlotwiseTimeSeriesView::setTimeAxis(TimeAxis axis) {
	m_timeAxis->setCurrentIndex(static_cast<int>(axis));
}


PlotwiseTimeSeriesView::TimeAxis PlotwiseTimeSeriesView::timeAxis() const {
	return static_cast<TimeAxis>(m_timeAxis->currentIndex());
}


QString PlotwiseTimeSeriesView::note() const {
	return m_note->text();
}


// The series stay and only the x axis is set anew. The zoom is noted first, under the key of the
// old axis.
void PlotwiseTimeSeriesView::onTimeAxisChanged() {
	m_zoom->keepZoom();
	m_chart->prohibitUpdate();
	applyTimeAxis();
	m_chart->allowUpdateAndReplot();
	m_zoom->restoreZoom(zoomKey());
}


// The axis index leads the key, so a range zoomed in hours is not applied to an axis in days.
// Position 3 of /r/T.out in days gives "2|/r/T.out#3". The same curves in another order make
// another key.
QString PlotwiseTimeSeriesView::zoomKey() const {
	if (m_drawn.empty())
		return QString();
	QStringList curves;
	curves << QString::number(static_cast<int>(timeAxis()));
	for (const Curve & c : m_drawn)
		curves << QString("%1#%2").arg(c.m_file->m_path).arg(c.m_position);
	return curves.join('|');
}


int PlotwiseTimeSeriesView::startYear() const {
	for (const Curve & c : m_drawn) {
		if (PlotwiseFormat::hasDates(c.m_file->m_startYear))
			return c.m_file->m_startYear;
	}
	return 0;
}


// The key is formed after the rebuild, since it depends on which curves could be drawn.
void PlotwiseTimeSeriesView::rebuild() {
	m_zoom->keepZoom();
	rebuildChart();
	m_zoom->restoreZoom(zoomKey());
}


// Each requested curve ends either in m_drawn or, with its reason, in the note.
void PlotwiseTimeSeriesView::rebuildChart() {
	m_chart->prohibitUpdate();
	m_model->clear();
	m_model->setData(QString(), ACM::TitleText);
	m_model->setData(true, ACM::CurveTrackerVisible);
	m_drawn.clear();
	m_unitTexts.clear();

	QStringList leftOut;
	QStringList titles[2];
	for (const Curve & c : m_curves) {
		PlotwiseOutputFile & f = *c.m_file;
		const QString name = f.m_valueCount > 1 ? f.m_name + ": " + f.shownPositionCaption(c.m_position) : f.m_name;
		// loadData() comes first: time points and value count are only asked of a file that was
		// read.
		if (!f.loadData() || f.timePoints().empty() || c.m_position >= f.m_valueCount) {
			leftOut << tr("%1 (no data)").arg(name);
			continue;
		}
		KOR::UnitVector x;
		x.m_unit = KOR::Unit("s");
		x.m_data = f.timePoints();
		KOR::UnitVector y;
		y.m_unit = PlotwiseFormat::valueUnit(f.m_valueUnit);
		try {
			// A column that cannot be had costs only its own curve; the loop goes on with the
			// next.
			y.m_data = f.column(c.m_position);
		}
		catch (std::exception & ex) {
			leftOut << tr("%1 (%2)").arg(name, QString::fromStdString(ex.what()));
			continue;
		}
		// a table of reference values names each column itself, with its own unit in brackets
		QString quantity = QString("%1 [%2]").arg(f.shownQuantity(), f.shownUnit());
		QString unit = f.shownUnit();
		if (c.m_position < f.m_referenceCaptions.size()) {
			const QString & caption = f.m_referenceCaptions[c.m_position];
			const KOR::Unit own = KOR::extract_unit(caption.toStdString());
			if (own.id() != 0) {
				y.m_unit = own;
				unit = PlotwiseFormat::unitText(QString::fromStdString(own.name()));
			}
			// A caption without brackets gets the unit of the file: "Wall" in a file shown in C
			// becomes "Wall [C]".
			quantity = caption.contains('[') ? PlotwiseFormat::captionText(caption)
											 : QString("%1 [%2]").arg(caption, f.shownUnit());
		}
		try {
			m_model->addDataSet(x, y, quantity + " - " + name);
		}
		catch (KOR::Exception &) {
			// neither y axis takes this unit
			leftOut << tr("%1 (a third unit: the chart has two value axes)").arg(name);
			continue;
		}
		// Colours follow the series index, so a curve left out uses up none.
		const int index = m_model->seriesCount() - 1;
		QPen pen(PlotwiseFormat::curveColor(static_cast<unsigned int>(index)));
		pen.setWidth(2);
		m_model->setSeriesData(QVariant::fromValue(pen), index, LSM::SeriesPen);
		// addDataSet() has chosen the y axis; it is read back here for the title and the unit
		// text.
		const int axis = m_model->seriesData(index, LSM::SeriesLeftAxis).toBool() ? 0 : 1;
		if (!titles[axis].contains(quantity))
			titles[axis] << quantity;
		m_unitTexts.add(axis == 0 ? ACM::AxisYLeft : ACM::AxisYRight, QString::fromStdString(y.m_unit.name()), unit);
		// Reached only after addDataSet() succeeded, which keeps m_drawn in step with the series
		// indices.
		m_drawn.push_back(c);
	}
	// an empty chart would show scales of nothing: the hint, or the note of what is not drawn
	m_hint->setVisible(m_curves.empty());
	// When curves were requested but none could be drawn, hint and chart are both hidden and only
	// the note remains.
	m_chart->setVisible(!m_drawn.empty());
	m_model->setAxisData(titles[0].join(", "), ACM::AxisYLeft, CCM::AxisTitleText);
	m_model->setAxisData(!titles[1].isEmpty(), ACM::AxisYRight, CCM::AxisEnabled);
	m_model->setAxisData(titles[1].join(", "), ACM::AxisYRight, CCM::AxisTitleText);
	// Must follow the loop, because the start year is taken from m_drawn.
	applyTimeAxis();
	m_chart->allowUpdateAndReplot();

	m_note->setText(leftOut.isEmpty() ? QString() : tr("Not drawn: %1").arg(leftOut.join("; ")));
	m_note->setVisible(!leftOut.isEmpty());
}


void PlotwiseTimeSeriesView::applyTimeAxis() {
	TimeAxis axis = timeAxis();
	const int year = startYear();
	// Only the local value falls back to days. The box keeps its entry, so dates return once a
	// curve with a start year is drawn.
	if (axis == DateAxis && year == 0)
		axis = DaysAxis;
	// the chart's date-time axis counts 29 February: dates are the viewer's own, on an axis in days
	m_model->setAxisData(false, ACM::AxisX, CCM::AxisDateTimeEnabled);
	const KOR::Unit unit(axis == DateAxis ? "d" : AXIS_UNITS[axis]);
	// without data sets the axis takes the unit of the first one; with them it converts them
	m_model->setAxisData(unit.id(), ACM::AxisX, CCM::AxisUnitId);
	if (axis == DateAxis) {
		m_model->setAxisData(QString(), ACM::AxisX, CCM::AxisTitleText);
		m_chart->setAxisScaleEngine(QwtAxis::XBottom, new PlotwiseCalendarScale::Engine(year));
		m_chart->setAxisScaleDraw(QwtAxis::XBottom, new PlotwiseCalendarScale::Draw(year));
		// Positions on this axis are days and dateText() gets seconds: 1.5 days become 129600. The
		// year is captured by value because the function outlives this call.
		m_chart->setTrackerTexts([year](double days) { return PlotwiseFormat::dateText(year, days * 86400); },
								 std::function<QString(double, double)>());
	}
	else {
		m_model->setAxisData(tr("Time [%1]").arg(QString::fromStdString(unit.name())), ACM::AxisX, CCM::AxisTitleText);
		// The type of the scale draw tells whether the axis showed dates before; only then are
		// draw and engine put back.
		if (dynamic_cast<const PlotwiseCalendarScale::Draw *>(m_chart->axisScaleDraw(QwtAxis::XBottom)) != nullptr) {
			m_chart->setAxisScaleDraw(QwtAxis::XBottom, new QwtScaleDraw);
			m_chart->axis(CHL::ChartAxis::AxisXBottom)->setLinear();
		}
		m_chart->setTrackerTexts(std::function<QString(double)>(), std::function<QString(double, double)>());
	}
	// Set last, as a scale draw newly installed above would not have this width.
	m_chart->axisScaleDraw(QwtAxis::XBottom)->setPenWidthF(1.0);
}


std::string PlotwiseTimeSeriesView::csvText() const {
	if (m_drawn.empty())
		return std::string();
	TimeAxis axis = timeAxis();
	const int year = startYear();
	// The same fallback as in applyTimeAxis(); the two must change together, or the file and the
	// chart would differ in their time axis.
	if (axis == DateAxis && year == 0)
		axis = DaysAxis;
	const KOR::Unit seconds("s");
	const KOR::Unit timeUnit(axis == DateAxis ? "s" : AXIS_UNITS[axis]);
	const QString timeCaption = axis == DateAxis ? tr("Date (UTC)")
											   : tr("Time [%1]").arg(QString::fromStdString(timeUnit.name()));
	auto timeField = [&](double t) {
		if (axis == DateAxis)
			return PlotwiseFormat::isoDateText(year, t);
		// Converts a copy in place: 7200 s on the hours axis are written as 2.
		double v = t;
		KOR::UnitList::instance().convert(seconds, timeUnit, v);
		return PlotwiseFormat::number(v);
	};

	// Pointers to the files' own vectors, which must stay in place until the text is finished.
	std::vector<const std::vector<double> *> times;
	std::vector<const std::vector<double> *> values;
	bool sharedTimes = true;
	for (const Curve & c : m_drawn) {
		times.push_back(&c.m_file->timePoints());
		values.push_back(&c.m_file->column(c.m_position));
		// Compares whole vectors exactly; a single differing time or length gives every curve its
		// own time column.
		if (*times.back() != *times.front())
			sharedTimes = false;
	}

	std::string text;
	for (std::size_t n = 0; n < m_drawn.size(); ++n) {
		const PlotwiseOutputFile & f = *m_drawn[n].m_file;
		QString caption = QString("%1 [%2] %3").arg(f.m_quantity, f.m_valueUnit, f.m_name);
		if (f.m_valueCount > 1)
			caption += " " + f.positionCaption(m_drawn[n].m_position);
		// Two curves give "time,a,b" with shared times and "time,a,time,b" without.
		if (n == 0 || !sharedTimes) {
			if (n > 0)
				text += ',';
			text += PlotwiseFormat::quoted(timeCaption);
		}
		text += ',' + PlotwiseFormat::quoted(caption);
	}
	text += '\n';
	// The longest curve sets the row count. Beside 5 points, a curve of 3 leaves its fields empty
	// in the last two rows, but the commas are still written, so the columns stay aligned.
	std::size_t rows = 0;
	for (const std::vector<double> * t : times)
		rows = std::max(rows, t->size());
	for (std::size_t i = 0; i < rows; ++i) {
		for (std::size_t n = 0; n < m_drawn.size(); ++n) {
			if (n == 0 || !sharedTimes) {
				if (n > 0)
					text += ',';
				if (i < times[n]->size())
					text += timeField((*times[n])[i]);
			}
			text += ',';
			if (i < values[n]->size())
				text += PlotwiseFormat::number((*values[n])[i]);
		}
		text += '\n';
	}
	return text;
}
