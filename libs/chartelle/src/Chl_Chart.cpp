/*
 * Draws one AbstractChartModel as a Qwt plot and keeps the plot in step with the model's signals.
 * setModel() connects the signals and calls resetView(), which creates the series for the chart
 * type and then sends the axis, series and chart roles through the same handlers that later serve
 * single changes. The handlers receive a role number and read the current value back from the
 * model, so the model holds the state and the plot mirrors it. Drawing goes through replot(),
 * which does nothing while m_noUpdateCounter is above zero, so prohibitUpdate() and allowUpdate()
 * have to be paired. Line series point into the model's arrays and have to be deleted or given new
 * pointers when those arrays change.
 */
#include "Chl_Chart.h"

#include <exception>
#include <limits>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <qwt_interval.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_legenditem.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <RESFILE_ConstructionLines2D.h>

#include <QtVela_UnitText.h>

#include "Chl_AbstractBarSeriesModel.h"
#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_AbstractColorGridSeriesModel.h"
#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_AbstractVectorFieldSeriesModel.h"
#include "Chl_BarSeries.h"
#include "Chl_ChartRenderer.h"
#include "Chl_ChartSeries.h"
#include "Chl_ColorGridSeries.h"
#include "Chl_ColorMapCreator.h"
#include "Chl_CurveTracker.h"
#include "Chl_Legend.h"
#include "Chl_LegendItem.h"
#include "Chl_LegendItemMover.h"
#include "Chl_LineSeries.h"
#include "Chl_Marker.h"
#include "Chl_PlotLayout.h"
#include "Chl_PlotMarker.h"
#include "Chl_PlotPanner.h"
#include "Chl_PlotRescaler.h"
#include "Chl_PlotScaleItem.h"
#include "Chl_PlotSpectrogram.h"
#include "Chl_PlotVectorField.h"
#include "Chl_PlotZoomer.h"
#include "Chl_VectorFieldSeries.h"

namespace CHL {

namespace {

using ACM = AbstractCartesianChartModel;
using LSM = AbstractLineSeriesModel;
using BSM = AbstractBarSeriesModel;
using CGM = AbstractColorGridSeriesModel;
using VFM = AbstractVectorFieldSeriesModel;

/*! The plot axes whose scales the chart configures: left y, right y, bottom x. */
const QwtAxisId SCALE_AXES[] = {QwtAxis::YLeft, QwtAxis::YRight, QwtAxis::XBottom};

/*! The pen width of grid, scales and inside legend frame in exports. */
const double EXPORT_PEN_WIDTH = 0.5;

/*! Alignment of the inside legend by the value of chart role LegendAlignment. */
Qt::Alignment legendAlignment(int value) {
	// The values run clockwise round the canvas from the middle of the left side: even values are
	// the middles of the sides (0 left, 2 top, 4 right, 6 bottom), odd values the corners between
	// them. Any other value gives an alignment without flags.
	switch (value) {
		case 0: return Qt::AlignLeft | Qt::AlignVCenter;
		case 1: return Qt::AlignTop | Qt::AlignLeft;
		case 2: return Qt::AlignTop | Qt::AlignHCenter;
		case 3: return Qt::AlignTop | Qt::AlignRight;
		case 4: return Qt::AlignRight | Qt::AlignVCenter;
		case 5: return Qt::AlignBottom | Qt::AlignRight;
		case 6: return Qt::AlignBottom | Qt::AlignHCenter;
		case 7: return Qt::AlignBottom | Qt::AlignLeft;
		default: return Qt::Alignment();
	}
}

/*! The unit of an axis of the model (axis role AxisUnitId). */
KOR::Unit axisUnit(const AbstractChartModel * model, AbstractChartModel::AxisPosition position) {
	// An invalid variant becomes 0 through toUInt(). The callers take a unit with id() 0 as "no
	// unit" and test for it before they use the unit.
	return KOR::Unit(model->axisData(position, ACM::AxisUnitId).toUInt());
}

/*! The array a data role of the field models carries as an untyped pointer. */
const double * doubles(const QVariant & value) {
	// Nothing is copied: the result is the model's own array, and its length travels in a separate
	// count role. A variant that holds no such pointer gives null.
	return static_cast<const double *>(value.value<void *>());
}

/*! True when 'unit' has the base unit of 'name'. */
bool hasBaseUnitOf(const KOR::Unit & unit, const char * name) {
	// The id is tested first so that the undefined unit matches no name. The line series ask with
	// "m" to decide on gaps, the current time marker with "s" to decide whether a time can be
	// placed on the x axis.
	return unit.id() != 0 && unit.base_id() == KOR::Unit(name).base_id();
}

} // namespace


// The current time index starts at the largest unsigned value, which stands for "no time point":
// currentDate() compares the index with the number of points before it uses it. The order in the
// body matters as well, since the later steps use the layout, the canvas and the axes set up by
// the earlier ones.
Chart::Chart(QWidget * parent) :
	QwtPlot(parent),
	m_axisYLeft(this, QwtPlot::yLeft),
	m_axisYRight(this, QwtPlot::yRight),
	m_axisXTop(this, QwtPlot::xTop),
	m_axisXBottom(this, QwtPlot::xBottom),
	m_startTime(2000, 0),
	m_currentTimeIdx(std::numeric_limits<unsigned int>::max())
{
	// Once it is attached further down, the plot owns the grid and deletes it together with its
	// other attached items, so the destructor does not mention it.
	m_grid = new QwtPlotGrid;

	// the chart draws when it is told to, once per burst of changes
	setAutoReplot(false);
	setFrameStyle(QFrame::NoFrame);
	setContentsMargins(0, 0, 0, 0);
	setAutoFillBackground(true);

	setCanvasBackground(QBrush(Qt::white));
	// Has to come before configureChartFormat(), which writes the scale alignment and the canvas
	// margins into plotLayout(). The plot takes ownership of the new layout and drops the old one,
	// so settings made on the old one would be lost.
	setPlotLayout(new PlotLayout);
	configureChartFormat();

	m_grid->setMajorPen(QPen(QBrush(Qt::gray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setMinorPen(QPen(QBrush(Qt::lightGray), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->attach(this);
	m_grid->setZ(0);

	// Width 1.0 is also the value that resetAfterVectorExport() puts back after an export; a
	// change here has to be made there too.
	for (QwtAxisId axis : {QwtAxis::XBottom, QwtAxis::YLeft, QwtAxis::YRight})
		axisScaleDraw(axis)->setPenWidthF(1.0);

	// The right axis widget serves two purposes: the scale of a second y axis in line charts, and
	// the colour bar in colour grid and vector field charts. It starts hidden and without the bar;
	// the model's axis roles and the field series turn these on.
	m_rightAxisWidget = axisWidget(QwtAxis::YRight);
	m_rightAxisWidget->setMargin(2);
	m_rightAxisWidget->setColorBarEnabled(false);
	m_rightAxisWidget->hide();

	// Zoomer, panner and curve tracker all work on the canvas and share its mouse events. The
	// zoomer and the tracker also get the bottom x axis object. The plain middle button is given
	// to the panner here.
	m_zoomer = new PlotZoomer(QwtAxis::XBottom, QwtAxis::YLeft, canvas(), &m_axisXBottom);
	m_panner = new PlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
	m_curveTracker = new CurveTracker(canvas(), &m_axisXBottom);
	connect(m_zoomer, &QwtPlotZoomer::zoomed, this, &Chart::zoomChanged);
	// the mover filters the canvas' mouse presses before zoomer and panner
	new LegendItemMover(this, m_zoomer);
	// Stays off until updateProportionalAxes() finds an axis marked as proportional; that is the
	// one place that enables it. While it is on, range and unit changes have to be followed by
	// rescale().
	m_rescaler = new PlotRescaler(this);
	m_rescaler->setEnabled(false);

	// These four items draw scales inside the canvas. They are attached once and from then on
	// shown or hidden together by updateInternalAxisConfiguration(), so they exist even while the
	// scales stand outside.
	m_scaleItemTop = new PlotScaleItem(QwtScaleDraw::TopScale);
	m_scaleItemBottom = new PlotScaleItem(QwtScaleDraw::BottomScale);
	m_scaleItemRight = new PlotScaleItem(QwtScaleDraw::RightScale);
	m_scaleItemLeft = new PlotScaleItem(QwtScaleDraw::LeftScale);
	for (PlotScaleItem * item : {m_scaleItemTop, m_scaleItemBottom, m_scaleItemRight, m_scaleItemLeft}) {
		item->attach(this);
		item->setVisible(false);
	}
}


// The series have to be deleted in this body, while the QwtPlot part of the object still exists,
// because their plot items are attached to it. Markers, grid, scale items and construction lines
// are attached items too, and QwtPlot's own destructor deletes those.
Chart::~Chart() {
	qDeleteAll(m_series);
	m_series.clear();
}


// *** Model binding ***

void Chart::connectModel(bool on) {
	using M = AbstractChartModel;
	// Works on m_model, so it has to run while that still points to the model in question. The
	// call drops every connection from the model to this chart at once, including the lambdas
	// below, because they are connected with 'this' as their context object.
	if (!on) {
		disconnect(m_model, nullptr, this, nullptr);
		return;
	}
	connect(m_model, &M::chartChanged, this, &Chart::onChartChanged);
	connect(m_model, &M::axisChanged, this, &Chart::onAxisChanged);
	connect(m_model, &M::seriesViewChanged, this, &Chart::onSeriesViewChanged);
	connect(m_model, &M::seriesChanged, this, &Chart::onSeriesChanged);
	connect(m_model, &M::seriesAboutToBeRemoved, this, &Chart::onSeriesAboutToBeRemoved);
	connect(m_model, &M::seriesInserted, this, &Chart::onSeriesInserted);
	// The marker signals carry int indexes while the handlers work with unsigned ones; the lambdas
	// do the conversion. The handlers compare the indexes with the size of m_markers before they
	// use them.
	connect(m_model, &M::markerDataChanged, this, [this](int start, int end, int role) {
		onMarkerDataChanged(static_cast<unsigned int>(start), static_cast<unsigned int>(end), role);
	});
	connect(m_model, &M::markerInserted, this, [this](int start, int end) {
		onMarkerInserted(static_cast<unsigned int>(start), static_cast<unsigned int>(end));
	});
	connect(m_model, &M::markerAboutToBeRemoved, this, [this](int start, int end) {
		onMarkerAboutToBeRemoved(static_cast<unsigned int>(start), static_cast<unsigned int>(end));
	});
	connect(m_model, &M::markerChanged, this, [this](int start, int end) {
		onMarkerChanged(static_cast<unsigned int>(start), static_cast<unsigned int>(end));
	});
	connect(m_model, &M::modelAboutToBeReset, this, &Chart::onModelAboutToBeReset);
	connect(m_model, &M::modelReset, this, &Chart::onSeriesModelReset);
	// A model brackets a burst of changes with these two signals: the first raises the update
	// counter, the second lowers it and draws once. They have to come in pairs. A missing second
	// signal leaves the chart frozen, a missing first one runs into the assertion in
	// allowUpdate().
	connect(m_model, &M::modelAboutToBeChanged, this, &Chart::prohibitUpdate);
	connect(m_model, &M::modelChanged, this, &Chart::allowUpdateAndReplot);
	// QObject emits destroyed() from its own destructor, when the derived parts of the model are
	// already gone. The handler may therefore not call any model method.
	connect(m_model, &QObject::destroyed, this, &Chart::onModelAboutToBeDeleted);
}


// Replaces the model. The old one is disconnected and its series and markers are deleted before
// m_model changes, so no signal of the old model can reach series of the new one. A null model
// leaves an empty chart. The chart does not own the model: neither this method nor the destructor
// deletes it. Setting the same model again rebuilds the view from scratch.
void Chart::setModel(AbstractChartModel * model) {
	if (m_model != nullptr)
		connectModel(false);
	deleteSeriesAndMarkers();
	PlotPickerText & text = m_zoomer->m_pickerText;
	text.m_xUnit.clear();
	text.m_yLeftUnit.clear();
	text.m_yRightUnit.clear();
	text.m_valueUnit.clear();
	m_model = model;
	// The proportional state belongs to the old model. If the new model asks for it, the axis
	// roles sent by resetView() turn the rescaler on again.
	m_rescaler->setEnabled(false);
	if (m_model == nullptr) {
		replot();
		return;
	}
	connectModel(true);
	resetView();
}


// Deletes nothing. It asserts in debug builds and otherwise reports an error; setModel(nullptr) is
// the way to empty the chart.
void Chart::clear() {
	Q_ASSERT_X(false, "[Chart::clear]", "Do not ever ever call this function!");
	KOR::KOR_Message("Do not ever ever call this function!", KOR::MSG_ERROR, "[Chart::clear]", -1);
}


// Deletes the objects and empties both lists in one step, so that index-based access such as
// seriesAt() or removeSeries() meets no stale pointer afterwards. Grid, legend, scale items,
// construction lines and the current time marker stay.
void Chart::deleteSeriesAndMarkers() {
	qDeleteAll(m_series);
	m_series.clear();
	qDeleteAll(m_markers);
	m_markers.clear();
}


int Chart::chartType() const {
	return m_model == nullptr ? 0 : m_model->chartType();
}


const PlotScaleItem * Chart::scaleItem(int alignment) const {
	switch (alignment) {
		case QwtScaleDraw::TopScale: return m_scaleItemTop;
		case QwtScaleDraw::BottomScale: return m_scaleItemBottom;
		case QwtScaleDraw::RightScale: return m_scaleItemRight;
		case QwtScaleDraw::LeftScale: return m_scaleItemLeft;
		default: return nullptr;
	}
}


// Maps a model position to the chart's axis object. The top x axis has no model position, and an
// unknown position gives null, which onAxisChanged() takes as "nothing to do".
ChartAxis * Chart::axisOfPosition(int axisPosition) {
	switch (axisPosition) {
		case AbstractChartModel::AxisX: return &m_axisXBottom;
		case AbstractChartModel::AxisYLeft: return &m_axisYLeft;
		case AbstractChartModel::AxisYRight: return &m_axisYRight;
		default: return nullptr;
	}
}


// *** Access ***

const ChartSeries * Chart::seriesAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_series.size()))
		return nullptr;
	return m_series[static_cast<int>(index)];
}


// Gives -1 when no series owns the item. Null is tested explicitly so that it cannot match a
// series whose plotItem() is null.
int Chart::seriesIndexOf(const QwtPlotItem * item) const {
	for (int i = 0; i < m_series.size(); ++i) {
		if (item != nullptr && m_series[i]->plotItem() == item)
			return i;
	}
	return -1;
}


ChartAxis * Chart::axis(ChartAxis::AxisType type) {
	switch (type) {
		case ChartAxis::AxisYLeft: return &m_axisYLeft;
		case ChartAxis::AxisYRight: return &m_axisYRight;
		case ChartAxis::AxisXBottom: return &m_axisXBottom;
		case ChartAxis::AxisXTop: return &m_axisXTop;
	}
	return nullptr;
}


// The cast does no harm to a const chart: the other overload changes nothing and just returns the
// address of a member.
const ChartAxis * Chart::axis(ChartAxis::AxisType type) const {
	return const_cast<Chart *>(this)->axis(type);
}


// *** Time frame ***

void Chart::setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startTime) {
	// The last time point becomes the current one: with five points the index is 4. An empty list
	// leaves the index as it was, which is why currentDate() compares it with the present number
	// of points.
	m_timePoints = timePoints;
	if (!m_timePoints.empty())
		m_currentTimeIdx = static_cast<unsigned int>(m_timePoints.size() - 1);
	m_startTime = startTime;
}


// The last entry counts as the end, whatever its value, so the points have to be in ascending
// order. They are offsets from the start time. Without points the assertion fires in debug builds
// and the start time is returned otherwise.
KOR::Time Chart::endDate() const {
	Q_ASSERT(!m_timePoints.empty());
	KOR::Time t = m_startTime;
	if (!m_timePoints.empty())
		t += m_timePoints.back();
	return t;
}


// Before setTimeFrame() has received any point the index is out of range; the assertion reports
// this in debug builds, and in release builds the start time is returned.
KOR::Time Chart::currentDate() const {
	Q_ASSERT(m_currentTimeIdx < m_timePoints.size());
	KOR::Time t = m_startTime;
	if (m_currentTimeIdx < m_timePoints.size())
		t += m_timePoints[m_currentTimeIdx];
	return t;
}


// *** Update suppression ***

void Chart::replot() {
	// A request that arrives while updates are held back is dropped, not remembered. Whoever
	// lowers the counter to zero therefore has to ask for a redraw, as allowUpdateAndReplot()
	// does.
	if (m_noUpdateCounter > 0)
		return;
	QwtPlot::replot();
	// the whole chart as drawn now is what the wheel zooms out to
	if (m_zoomer != nullptr)
		m_zoomer->followScales();
	// the tracker box shows the values drawn now, also when the mouse stands still
	if (m_curveTracker != nullptr)
		m_curveTracker->invalidateRows();
}


// Zoomer and curve tracker hold separate picker texts, so the functions have to be set in both, or
// the two boxes would format the same position differently. The tracker also keeps rows it has
// already worked out; they are invalidated to make the new functions take effect.
void Chart::setTrackerTexts(const std::function<QString(double)> & xText,
							const std::function<QString(double, double)> & gridText)
{
	for (PlotPickerText * text : {&m_zoomer->m_pickerText, &m_curveTracker->m_pickerText}) {
		text->m_xText = xText;
		text->m_gridText = gridText;
	}
	m_curveTracker->invalidateRows();
}


void Chart::setCurveTrackerValues(const std::function<double(int series, double x, QString & text)> & value,
								  const std::function<QString(double x)> & title)
{
	m_curveTracker->m_curveValue = value;
	m_curveTracker->m_titleText = title;
	m_curveTracker->invalidateRows();
}


void Chart::setTrackerUnitTexts(const std::function<QString(AbstractChartModel::AxisPosition,
															const QString &)> & unitText)
{
	for (PlotPickerText * text : {&m_zoomer->m_pickerText, &m_curveTracker->m_pickerText})
		text->m_unitText = unitText;
	m_curveTracker->invalidateRows();
}


void Chart::setWheelZoomEnabled(bool enabled) {
	m_zoomer->setWheelZoomEnabled(enabled);
}


// Index 0 of the zoomer's stack is the zoom base, the whole chart; any higher index is a zoom
// step.
bool Chart::isZoomed() const {
	return m_zoomer->zoomRectIndex() > 0;
}


void Chart::resetZoom() {
	m_zoomer->zoomToWhole();
}


void Chart::zoomTo(const QRectF & range) {
	m_zoomer->zoomFromBase(range);
}


// Gives a null rectangle when the chart is not zoomed. Otherwise the range comes from
// rangeToShow(), that is from the model's fixed axis limits and the data, not from the zoomer's
// stack.
QRectF Chart::zoomedRange() const {
	if (!isZoomed())
		return QRectF();
	return rangeToShow();
}


// Tells the zoomer about a range that was moved without it. A pan may change whether the chart
// counts as zoomed, so the state is compared before and after, and zoomChanged() is emitted for a
// real change of that state, not for each movement.
void Chart::notePan() {
	const bool wasZoomed = isZoomed();
	m_zoomer->takeRange(rangeToShow());
	if (wasZoomed != isZoomed())
		Q_EMIT zoomChanged();
}


// Unites the bounding rectangles of the items that take part in automatic scaling, separately for
// x and y. A null rectangle comes back when either direction has no valid interval, for instance
// in a chart without data.
QRectF Chart::dataRange() const {
	// the ranges that automatic scaling covers: the items that take part in it
	QwtInterval x;
	QwtInterval y;
	for (const QwtPlotItem * item : itemList()) {
		if (!item->testItemAttribute(QwtPlotItem::AutoScale))
			continue;
		// Qwt marks a direction without extent by a negative size, while zero is a real extent of
		// one point. A vertical line marker at x = 12 has width 0 and height -1: with data from 0
		// to 10 it widens x to 0...12 and leaves y alone. Items on the right y axis count for x
		// but not for y.
		const QRectF r = item->boundingRect();
		if (item->xAxis() == QwtAxis::XBottom && r.width() >= 0)
			x |= QwtInterval(r.left(), r.right());
		if (item->yAxis() == QwtAxis::YLeft && r.height() >= 0)
			y |= QwtInterval(r.top(), r.bottom());
	}
	if (!x.isValid() || !y.isValid())
		return QRectF();
	return QRectF(x.minValue(), y.minValue(), x.width(), y.width());
}


// Starts from the data range and replaces the limits of each axis whose automatic scaling is off
// by the model's minimum and maximum. With data from 0 to 100 on x and fixed limits 20 and 40, x
// becomes 20...40 while an automatic y axis keeps the data range. normalized() swaps limits given
// in reverse order, so 40 and 20 give the same rectangle.
QRectF Chart::rangeToShow() const {
	const QRectF data = dataRange();
	const ACM * model = dynamic_cast<const ACM *>(m_model);
	if (model == nullptr)
		return data;
	double x[2] = { data.left(), data.right() };
	double y[2] = { data.top(), data.bottom() };
	if (!model->axisData(AbstractChartModel::AxisX, ACM::AxisAutoScale).toBool()) {
		x[0] = model->axisData(AbstractChartModel::AxisX, ACM::AxisMinimum).toDouble();
		x[1] = model->axisData(AbstractChartModel::AxisX, ACM::AxisMaximum).toDouble();
	}
	if (!model->axisData(AbstractChartModel::AxisYLeft, ACM::AxisAutoScale).toBool()) {
		y[0] = model->axisData(AbstractChartModel::AxisYLeft, ACM::AxisMinimum).toDouble();
		y[1] = model->axisData(AbstractChartModel::AxisYLeft, ACM::AxisMaximum).toDouble();
	}
	return QRectF(QPointF(x[0], y[0]), QPointF(x[1], y[1])).normalized();
}


// The counter nests: two calls need two calls of allowUpdate() before replot() draws again. A
// method can therefore hold back updates inside a burst that the model has opened itself.
void Chart::prohibitUpdate() {
	++m_noUpdateCounter;
}


// Lowers the counter without drawing. The second test keeps it from going below zero in release
// builds, where the assertion is gone; a call too many would otherwise upset later pairs.
void Chart::allowUpdate() {
	Q_ASSERT(m_noUpdateCounter > 0);
	if (m_noUpdateCounter > 0)
		--m_noUpdateCounter;
}


void Chart::allowUpdateAndReplot() {
	allowUpdate();
	replot();
}


// *** Building from the model ***

void Chart::resetView() {
	// Builds the whole view from the model in a fixed order: series, axis roles, series roles,
	// chart roles, markers, format, zoom. It expects m_series to be empty, since the field and bar
	// inserts assert this. Every return after prohibitUpdate() has to lower the counter first; the
	// error paths do so and leave without drawing.
	const char * const FUNC_ID = "[Chart::resetView]";
	if (m_model == nullptr)
		return;
	prohibitUpdate();
	KOR::KOR_Message("Chart view reset.\n", KOR::MSG_PROGRESS, FUNC_ID, 4);
	m_rightAxisWidget->setColorBarEnabled(false);

	const int type = chartType();
	// A model without series is not an error: the loop does not run and the other types skip the
	// insertion, so an empty chart still gets its axes, title and legend.
	const int count = m_model->seriesCount();
	const char * error = nullptr;
	switch (type) {
		case AbstractChartModel::LineChart:
			for (int i = 0; i < count; ++i)
				if (!insertLineSeriesFromModel(i)) {
					error = "Error creating line series from model, probably incomplete model implementation.";
					break;
				}
			break;
		case AbstractChartModel::ColorGridChart:
			if (count > 0 && !insertColorGridSeriesFromModel())
				error = "Failed to add ColorGridSeries to chart, probably due to missing/inconsistent data in ColorGridSeriesModel.";
			break;
		case AbstractChartModel::BarChart:
			if (count > 0 && !insertBarSeriesFromModel())
				error = "Error creating bar series from model, probably incomplete model implementation.";
			break;
		case AbstractChartModel::VectorFieldChart:
			if (count > 0 && !insertVectorFieldSeriesFromModel())
				error = "Error creating vector field series from model, probably incomplete model implementation.";
			break;
		default:
			break;
	}
	// The inner break left just the loop over the line series. Series inserted before the failing
	// one stay in m_series, but no roles are applied to them here.
	if (error != nullptr) {
		KOR::KOR_Message(error, KOR::MSG_ERROR, FUNC_ID, -1);
		allowUpdate();
		return;
	}

	// Sends every axis role through the handler for change signals, so building and changing share
	// one code path. Positions 0 to 2 are the model's axes and unknown role numbers end in the
	// handler's default case. An axis role numbered 30 or higher would not be applied at build
	// time unless this bound grows with it.
	for (int position = 0; position < 3; ++position)
		for (int role = 0; role < 30; ++role)
			onAxisChanged(position, role);

	// The range of roles depends on the chart type, because the role numbers are defined per
	// series model. A new role beyond the upper bound would react to change signals but be missed
	// here. An unknown type keeps 0 and -1, so the loop below does not run.
	if (!m_series.isEmpty()) {
		int first = 0;
		int last = -1;
		switch (type) {
			case AbstractChartModel::LineChart: first = 2; last = 15; break;
			case AbstractChartModel::ColorGridChart: first = 0; last = 20; break;
			case AbstractChartModel::BarChart: first = 2; last = 10; break;
			case AbstractChartModel::VectorFieldChart: first = 0; last = 21; break;
			default: break;
		}
		for (int role = first; role <= last; ++role)
			onSeriesViewChanged(0, m_series.size() - 1, role);
	}

	// Comes after the series, because some chart roles act on them: the legend icons are set on
	// the line series, and construction lines are skipped while m_series is empty.
	for (int role = 0; role <= AbstractChartModel::CurrentTimePosition; ++role)
		onChartChanged(role);

	// The ascending order is required: insertMarkerFromModel() accepts an index up to the present
	// number of markers, so marker 2 can follow once 0 and 1 are in the list.
	for (int i = 0; i < m_model->markerCount(); ++i)
		if (!insertMarkerFromModel(static_cast<unsigned int>(i))) {
			KOR::KOR_Message("Error inserting marker from model, probably incomplete model implementation.",
							 KOR::MSG_ERROR, FUNC_ID, -1);
			allowUpdate();
			return;
		}

	// The format is applied again at this point because it depends on the colour bar flag of the
	// right axis, which the series insertion above may have changed.
	configureChartFormat();
	updateInternalAxisConfiguration();
	// Releases the counter before the zoom is settled, so that the replot() below draws, unless an
	// outer burst still holds updates back. The zoom state is noted first, since the steps that
	// follow may leave the zoom and the signal at the end needs the comparison.
	allowUpdate();
	const bool wasZoomed = isZoomed();
	// a zoom of the user stays while the model keeps its ranges (a new row of values, another
	// colour map): the zoom steps go back as before; any other view is the zoom base
	if (!wasZoomed || !m_zoomer->showsZoomOf(rangeToShow()))
		m_zoomer->leaveZoomSteps();
	replot();
	// a range of the model that no longer meets the data shows nothing: the whole chart instead
	if (isZoomed() && !rangeToShow().intersects(dataRange()))
		m_zoomer->zoomToWhole();
	if (wasZoomed != isZoomed())
		Q_EMIT zoomChanged();
}


// Creates line series 'index' from the model and puts it at that place in m_series; series from
// there on move up by one. The index may equal the number of series (append) but not exceed it.
// Returns false for another model type, a missing unit or an exception, and m_series is then
// unchanged.
bool Chart::insertLineSeriesFromModel(int index) {
	Q_ASSERT(index >= 0 && index <= m_series.size());
	const LSM * model = dynamic_cast<const LSM *>(m_model);
	if (model == nullptr)
		return false;
	try {
		const bool leftAxis = model->seriesData(index, LSM::SeriesLeftAxis).toBool();
		const QString title = model->seriesData(index, LSM::SeriesTitleText).toString();
		const QPen pen = model->seriesData(index, LSM::SeriesPen).value<QPen>();

		// The y unit is taken from the axis the series hangs on, so a series on the right axis
		// needs a unit there even if the left axis has one.
		const KOR::Unit xUnit = axisUnit(model, AbstractChartModel::AxisX);
		const KOR::Unit yUnit = axisUnit(model, leftAxis ? AbstractChartModel::AxisYLeft : AbstractChartModel::AxisYRight);
		if (xUnit.id() == 0 || yUnit.id() == 0) {
			qDebug() << "Invalid xunit or yunit returned from LineSeriesModel.";
			return false;
		}
		// lengths on x: profiles through a construction break at missing values
		const bool gaps = hasBaseUnitOf(xUnit, "m");
		const int count = model->seriesData(index, LSM::SeriesValueCount).toInt();
		// The series goes on reading these arrays instead of keeping a copy. The model has to keep
		// them in place until it announces the change, removal or reset of the series.
		const double * x = model->xValues(static_cast<unsigned int>(index));
		const double * y = model->yValues(static_cast<unsigned int>(index));

		// owned here until it is in the list: a failure on the way deletes (and detaches) it
		std::unique_ptr<LineSeries> series(new LineSeries(this, count, x, y, title, gaps, pen.color()));
		series->setPen(pen);
		series->setBrush(model->seriesData(index, LSM::SeriesBrush).value<QBrush>());
		const int iconStyle = m_model->data(AbstractChartModel::LegendIconStyle).toInt();
		series->setLegendIconStyle(iconStyle);
		if (iconStyle == 1)
			series->setLegendIconSize(QSize(m_model->data(AbstractChartModel::LegendIconWidth).toInt(), 9));
		else
			series->setLegendIconSize(QSize(9, 9));
		series->setLegendIconVisible(model->seriesData(index, LSM::SeriesInLegend).toBool());
		series->setMarkerStyle(model->seriesData(index, LSM::SeriesMarkerStyle).toInt());
		series->setMarkerFilled(model->seriesData(index, LSM::SeriesMarkerFilled).toBool());
		series->setMarkerColor(model->seriesData(index, LSM::SeriesMarkerColor).value<QColor>());
		series->setMarkerSize(model->seriesData(index, LSM::SeriesMarkerSize).toUInt());
		if (leftAxis)
			series->attachToLeftAxis();
		else
			series->attachToRightAxis();

		const QString xName = QString::fromStdString(xUnit.name());
		const QString yName = QString::fromStdString(yUnit.name());
		// A series sets the y unit of its own side and leaves the other alone. With one series on
		// the left and one on the right, both names are therefore present after both inserts.
		for (PlotPickerText * text : {&m_zoomer->m_pickerText, &m_curveTracker->m_pickerText}) {
			text->m_xUnit = xName;
			if (leftAxis)
				text->m_yLeftUnit = yName;
			else
				text->m_yRightUnit = yName;
		}
		m_series.insert(index, series.release());
		return true;
	}
	catch (...) {
		// Any exception ends here and becomes a false result; the unique_ptr has by then deleted
		// the half-built series, so nothing of it stays attached to the plot.
		qDebug() << "Exception caught while creating new line series.";
		return false;
	}
}


// Creates the single series of a colour grid chart. Wrong model type, missing units or a series
// count other than 1 give false before anything is created. An exception from setData() is
// reported but not passed on: the series is still added and the result is true, so the later role
// handlers find an object in m_series[0].
bool Chart::insertColorGridSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertColorGridSeriesFromModel]";
	Q_ASSERT(m_series.isEmpty());
	const CGM * model = dynamic_cast<const CGM *>(m_model);
	Q_ASSERT(model != nullptr);
	if (model == nullptr)
		return false;
	FieldUnits units;
	if (!fieldUnits(model, "ColorGridSeriesModel", FUNC_ID, units))
		return false;
	if (model->seriesCount() != 1)
		return false;

	ColorGridSeries * series = new ColorGridSeries(this, QString());
	try {
		series->setData(model->seriesData(0, CGM::ColorGridXCount).toUInt(),
						doubles(model->seriesData(0, CGM::ColorGridXValues)),
						model->seriesData(0, CGM::ColorGridYCount).toUInt(),
						doubles(model->seriesData(0, CGM::ColorGridYValues)),
						model->seriesData(0, CGM::ColorGridValueCountX).toUInt(),
						model->seriesData(0, CGM::ColorGridValueCountY).toUInt(),
						doubles(model->seriesData(0, CGM::ColorGridValues)));
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	finishFieldSeries(series, units);
	return true;
}


// Works like the colour grid insertion, with the same treatment of errors. One count covers four
// arrays, the positions x and y and the components vx and vy, so each of them has to hold at least
// that many values.
bool Chart::insertVectorFieldSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertVectorFieldSeriesFromModel]";
	Q_ASSERT(m_series.isEmpty());
	const VFM * model = dynamic_cast<const VFM *>(m_model);
	Q_ASSERT(model != nullptr);
	if (model == nullptr)
		return false;
	FieldUnits units;
	if (!fieldUnits(model, "AbstractVectorFieldSeriesModel", FUNC_ID, units))
		return false;
	if (model->seriesCount() != 1)
		return false;

	VectorFieldSeries * series = new VectorFieldSeries(this, QString());
	try {
		series->setData(model->seriesData(0, VFM::VectorFieldCount).toUInt(),
						doubles(model->seriesData(0, VFM::VectorFieldXValues)),
						doubles(model->seriesData(0, VFM::VectorFieldYValues)),
						doubles(model->seriesData(0, VFM::VectorFieldVxValues)),
						doubles(model->seriesData(0, VFM::VectorFieldVyValues)));
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	finishFieldSeries(series, units);
	return true;
}


// Reads the three units a field chart needs; the right y axis stands for the field value here. A
// missing unit is reported under the caller's name and gives false, with 'units' already
// overwritten.
bool Chart::fieldUnits(const AbstractChartModel * model, const char * modelName, const char * funcId,
					   FieldUnits & units) const
{
	units.x = axisUnit(model, AbstractChartModel::AxisX);
	units.y = axisUnit(model, AbstractChartModel::AxisYLeft);
	units.value = axisUnit(model, AbstractChartModel::AxisYRight);
	if (units.x.id() == 0 || units.y.id() == 0) {
		KOR::KOR_Message(QString("Invalid x-unit or y-unit returned from %1.").arg(modelName).toStdString(),
						 KOR::MSG_ERROR, funcId, -1);
		return false;
	}
	if (units.value.id() == 0) {
		KOR::KOR_Message(QString("Invalid value unit returned from %1.").arg(modelName).toStdString(),
						 KOR::MSG_ERROR, funcId, -1);
		return false;
	}
	return true;
}


void Chart::finishFieldSeries(ChartSeries * series, const FieldUnits & units) {
	// the value axis carries the colour bar
	m_model->setAxisData(true, AbstractChartModel::AxisYRight, ACM::AxisEnabled);
	// Has to be set before resetView() reaches configureChartFormat(), which gives a scale with a
	// colour bar a backbone line and a margin of 4 instead of 0.
	m_rightAxisWidget->setColorBarEnabled(true);
	PlotPickerText & text = m_zoomer->m_pickerText;
	text.m_xUnit = QString::fromStdString(units.x.name());
	text.m_yLeftUnit = QString::fromStdString(units.y.name());
	text.m_valueUnit = QString::fromStdString(units.value.name());
	// The list takes ownership of the series from here on. For a field chart it holds this one
	// entry, which the role handlers address as m_series[0].
	m_series.append(series);
}


// Creates the single series of a bar chart. The y unit is required but the x unit is not, because
// bar groups may stand at plain positions with text labels. An exception from setData() is
// reported and the series is added all the same, as with the field charts.
bool Chart::insertBarSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertBarSeriesFromModel]";
	Q_ASSERT(m_series.isEmpty());
	const BSM * model = dynamic_cast<const BSM *>(m_model);
	Q_ASSERT(model != nullptr);
	if (model == nullptr)
		return false;

	const QString title = model->seriesData(0, BSM::BarSeriesTitleText).toString();
	const int policy = model->seriesData(0, BSM::BarLayoutPolicy).toInt();
	const double hint = model->seriesData(0, BSM::BarLayoutHint).toDouble();
	const int spacing = model->seriesData(0, BSM::BarSpacing).toInt();
	const int margin = model->seriesData(0, BSM::BarMargin).toInt();
	const double baseline = model->seriesData(0, BSM::BarBaseline).toDouble();
	const int style = model->seriesData(0, BSM::BarChartStyle).toInt();
	const KOR::Unit xUnit = axisUnit(model, AbstractChartModel::AxisX);
	const KOR::Unit yUnit = axisUnit(model, AbstractChartModel::AxisYLeft);
	if (yUnit.id() == 0) {
		KOR::KOR_Message("Invalid y-unit returned from BarSeriesModel.", KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	if (model->seriesCount() != 1)
		return false;

	BarSeries * series = new BarSeries(this, title);
	try {
		series->setData(model);
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	series->setLayoutPolicy(static_cast<QwtPlotAbstractBarChart::LayoutPolicy>(policy));
	series->setLayoutHint(hint);
	series->setSpacing(spacing);
	series->setMargin(margin);
	series->setBaseline(baseline);
	series->setBarChartStyle(static_cast<QwtPlotMultiBarChart::ChartStyle>(style));
	// Palette, frame style and line width belong to a value's place within its group, not to the
	// group. Four groups of three values need three looks, for i = 0, 1 and 2, and the second bar
	// of each group shares look 1.
	for (int i = 0; i < model->yValuesCount(); ++i) {
		const unsigned int u = static_cast<unsigned int>(i);
		series->setBarPalette(u, model->valuePalette(u));
		series->setBarFrameStyle(u, static_cast<QwtColumnSymbol::FrameStyle>(model->frameStyle(u)));
		series->setBarLineWidth(u, model->frameLineWidth(u));
	}

	// Bar charts do not use the right axis, so a colour bar left over from an earlier field chart
	// is switched off here.
	m_axisYRight.setVisible(false);
	m_rightAxisWidget->setColorBarEnabled(false);
	plotLayout()->setAlignCanvasToScales(true);

	if (xUnit.id() != 0)
		m_zoomer->m_pickerText.m_xUnit = QString::fromStdString(xUnit.name());
	m_zoomer->m_pickerText.m_yLeftUnit = QString::fromStdString(yUnit.name());
	m_series.append(series);
	return true;
}


// Takes the series out of the list and deletes it, which also detaches it from the plot. Later
// series move down by one, so a caller that removes several has to go from the highest index to
// the lowest.
bool Chart::removeSeries(unsigned int index) {
	Q_ASSERT(index < static_cast<unsigned int>(m_series.size()));
	if (index >= static_cast<unsigned int>(m_series.size()))
		return false;
	delete m_series.takeAt(static_cast<int>(index));
	return true;
}


// Creates a marker from the one record that carries all its properties and puts it at 'index',
// which may be at most the present number of markers. Markers need a Cartesian model; for any
// other model the result is false.
bool Chart::insertMarkerFromModel(unsigned int index) {
	Q_ASSERT(index <= static_cast<unsigned int>(m_markers.size()));
	const ACM * model = dynamic_cast<const ACM *>(m_model);
	if (model == nullptr || index > static_cast<unsigned int>(m_markers.size()))
		return false;
	PlotMarker * marker = new PlotMarker;
	marker->setProperties(qvariant_cast<Marker>(model->markerData(static_cast<int>(index), ACM::MarkerRecord)));
	marker->attach(this);
	m_markers.insert(static_cast<int>(index), marker);
	return true;
}


// Deleting a plot item detaches it from the plot, so no separate detach() is needed. Markers
// behind it move down by one.
bool Chart::removeMarker(unsigned int index) {
	Q_ASSERT(index < static_cast<unsigned int>(m_markers.size()));
	if (index >= static_cast<unsigned int>(m_markers.size()))
		return false;
	delete m_markers.takeAt(static_cast<int>(index));
	return true;
}


// Sets the look that does not come from the model: frame, text colours, canvas margins and tick
// lengths. The constructor calls it once and resetView() again, as the result depends on whether
// an axis shows a colour bar.
void Chart::configureChartFormat() {
	if (QFrame * frame = qobject_cast<QFrame *>(canvas())) {
		frame->setLineWidth(1);
		frame->setFrameStyle(QFrame::Box);
	}
	QPalette pal;
	pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
	pal.setBrush(QPalette::All, QPalette::Dark, QBrush(Qt::black));
	setPalette(pal);

	plotLayout()->setAlignCanvasToScales(true);
	for (int axis = 0; axis < QwtAxis::AxisPositions; ++axis)
		plotLayout()->setCanvasMargin(0, axis);

	for (QwtAxisId axis : SCALE_AXES) {
		QwtScaleWidget * widget = axisWidget(axis);
		// A scale beside the canvas draws no backbone, as the black canvas frame already forms
		// that line. A colour bar stands apart from the canvas, so its scale gets a backbone and a
		// margin of 4.
		const bool colorBar = widget->isColorBarEnabled();
		QwtScaleDraw * draw = axisScaleDraw(axis);
		draw->enableComponent(QwtAbstractScaleDraw::Backbone, colorBar);
		widget->setMargin(colorBar ? 4 : 0);
		draw->setTickLength(QwtScaleDiv::MinorTick, 2);
		draw->setTickLength(QwtScaleDiv::MediumTick, 4);
		draw->setTickLength(QwtScaleDiv::MajorTick, 6);
	}
}


// *** Property handlers ***

void Chart::onChartChanged(int role) {
	// Applies one chart role. Calling it without a real change is harmless, because the value is
	// read fresh from the model; resetView() and updateLegendPosition() rely on this. Most cases
	// end in the common replot(), whereas the legend position and alignment return early because
	// their helper methods draw themselves.
	if (m_model == nullptr)
		return;
	using M = AbstractChartModel;
	const QVariant value = m_model->data(role);
	switch (role) {
		case M::TitleText:
			// a unit in the title stays whole where the title wraps
			setTitle(QtVela::withWholeUnits(m_model->data(M::TitleDisplayText).toString()));
			break;
		case M::TitleFont:
			titleLabel()->setFont(value.value<QFont>());
			break;
		case M::LegendVisible:
			if (value.toBool()) {
				updateLegendPosition();
			}
			else {
				// insertLegend(nullptr) makes the plot delete the outside legend it owns, so
				// m_legend just has to be reset. The inside legend is a plot item held here and is
				// deleted explicitly.
				insertLegend(nullptr);
				m_legend = nullptr;
				delete m_legendItem;
				m_legendItem = nullptr;
			}
			break;
		case M::LegendPosition:
			updateLegendPosition();
			return;
		case M::LegendAlignment:
			updateLegendAlignment();
			return;
		case M::LegendHasFrame:
			if (m_legendItem != nullptr)
				m_legendItem->setBorderPen(value.toBool() ? QPen(Qt::black) : QPen(Qt::NoPen));
			break;
		case M::LegendIconStyle:
			if (chartType() == M::LineChart) {
				const int style = value.toInt();
				const int width = m_model->data(M::LegendIconWidth).toInt();
				for (ChartSeries * s : m_series)
					if (LineSeries * line = dynamic_cast<LineSeries *>(s)) {
						line->setLegendIconStyle(style);
						line->setLegendIconSize(style == 1 ? QSize(width, 0) : QSize(9, 9));
					}
			}
			break;
		// The width counts for icon style 1 alone; with any other style the icons stay at 9 x 9
		// and a new width changes nothing until the style does.
		case M::LegendIconWidth:
			if (chartType() == M::LineChart && m_model->data(M::LegendIconStyle).toInt() == 1)
				for (ChartSeries * s : m_series)
					if (LineSeries * line = dynamic_cast<LineSeries *>(s))
						line->setLegendIconSize(QSize(value.toInt(), 0));
			break;
		case M::LegendBackgroundColor:
		case M::LegendBackgroundTransparency:
			if (m_legendItem != nullptr) {
				// Colour and transparency are combined into one brush, so both roles read both
				// values. The number is used directly as opacity: 0 makes the background
				// invisible, 1 makes it opaque, and 0.5 gives alpha 127, since the cast cuts off
				// 127.5.
				QColor color = m_model->data(M::LegendBackgroundColor).value<QColor>();
				color.setAlpha(static_cast<int>(m_model->data(M::LegendBackgroundTransparency).toDouble() * 255));
				m_legendItem->setBackgroundBrush(QBrush(color, Qt::SolidPattern));
			}
			break;
		case M::LegendOffset:
			if (m_legendItem != nullptr) {
				const QSize offset = value.toSize();
				m_legendItem->setOffsetInCanvas(Qt::Horizontal, offset.width());
				m_legendItem->setOffsetInCanvas(Qt::Vertical, offset.height());
			}
			break;
		case M::LegendMaxColumns:
			// At most one of the two legend forms exists at a time, outside widget or inside item,
			// and either may be missing. Both are tested here instead of asking the model for the
			// position.
			if (m_legend != nullptr)
				m_legend->setMaxColumns(value.toUInt());
			if (m_legendItem != nullptr)
				m_legendItem->setMaxColumns(value.toUInt());
			break;
		case M::LegendSpacing:
			if (m_legend != nullptr)
				m_legend->setSpacing(value.toInt());
			if (m_legendItem != nullptr)
				m_legendItem->setItemSpacing(value.toInt());
			break;
		case M::LegendFont: {
			const QFont font = value.value<QFont>();
			if (m_legend != nullptr) {
				m_legend->setFont(font);
				// The outside legend takes its texts from the titles of the plot items, so the
				// font has to be put into each title. updateLegend() then hands the changed titles
				// to the legend.
				for (QwtPlotItem * item : itemList()) {
					QwtText title = item->title();
					title.setFont(font);
					item->setTitle(title);
				}
				updateLegend();
			}
			if (m_legendItem != nullptr)
				m_legendItem->setFont(font);
			break;
		}
		case M::CurveTrackerVisible: {
			const bool visible = value.toBool();
			// The curve tracker and the text box of the zoomer exclude each other, otherwise two
			// boxes would follow the mouse.
			m_zoomer->m_pickerText.m_enabled = !visible;
			m_curveTracker->setVisible(visible);
			break;
		}
		case M::CurveTrackerNumberFormat: {
			const QChar c = value.toChar();
			// The tracker takes a plain char. Codes from 256 on do not fit and are replaced by 0
			// rather than cut to an unrelated letter; 'f' passes through as it is.
			m_curveTracker->setNumberFormat(c.unicode() >= 256 ? char(0) : static_cast<char>(c.unicode()));
			break;
		}
		case M::CurveTrackerPrecision:
			m_curveTracker->setNumberPrecision(value.toInt());
			break;
		case M::AxisY2TitleInverted:
			m_axisYRight.setTitleInverted(value.toBool());
			break;
		case M::AxisScalesInside:
			updateInternalAxisConfiguration();
			break;
		case M::ConstructionLinesVisible:
		case M::ConstructionLinesPen:
			updateConstructionLines();
			break;
		case M::ShowCurrentTimePosition:
		case M::CurrentTimePosition:
			updateCurrentTimeMarker(role);
			break;
		default:
			break;
	}
	replot();
}


// Brings the legend to the model's position. Positions 0 to 3 are those of QwtPlot for a legend
// beside the canvas, and 4 is the legend inside the canvas, a plot item. Does nothing while the
// legend is not visible.
void Chart::updateLegendPosition() {
	using M = AbstractChartModel;
	if (!m_model->data(M::LegendVisible).toBool())
		return;
	const int position = m_model->data(M::LegendPosition).toInt();
	// The layout reports a position even when no legend exists. The condition below therefore also
	// asks for an existing legend, or the first legend would not be created when its position
	// equals the layout's default.
	const int current = m_legendItem != nullptr ? 4 : static_cast<int>(plotLayout()->legendPosition());
	prohibitUpdate();
	if (position == current && (m_legend != nullptr || m_legendItem != nullptr)) {
		// the legend stands where it should
	}
	else if (position != 4) {
		delete m_legendItem;
		m_legendItem = nullptr;
		m_legend = new Legend(this, static_cast<QwtPlot::LegendPosition>(position));
	}
	else {
		// The plot deletes the outside legend and gives its space back to the canvas before the
		// inside one is created.
		insertLegend(nullptr);
		m_legend = nullptr;
		m_legendItem = new LegendItem;
		m_legendItem->attach(this);
	}
	// A newly created legend knows none of the model's settings, so the legend roles are sent once
	// more. The range must not contain LegendPosition or LegendVisible: their handling calls this
	// method and would never end. Updates are held back meanwhile, so the loop leads to a single
	// redraw.
	for (int role = M::LegendAlignment; role <= M::LegendFont; ++role)
		onChartChanged(role);
	allowUpdate();
	replot();
}


void Chart::updateLegendAlignment() {
	using M = AbstractChartModel;
	if (!m_model->data(M::LegendVisible).toBool() || m_model->data(M::LegendPosition).toInt() != 4)
		return;
	// a model in an unexpected state (no legend item yet) changes nothing
	if (m_legendItem == nullptr)
		return;
	m_legendItem->setAlignmentInCanvas(legendAlignment(m_model->data(M::LegendAlignment).toInt()));
	replot();
}


// Shows the current time as a vertical line, provided the model asks for it and the x axis has a
// unit of time. The role decides what may happen: ShowCurrentTimePosition creates or deletes the
// marker, CurrentTimePosition just moves an existing one. Both set the position, so a new marker
// stands correctly at once.
void Chart::updateCurrentTimeMarker(int role) {
	using M = AbstractChartModel;
	const KOR::Unit xUnit = axisUnit(m_model, M::AxisX);
	const bool show = m_model->data(M::ShowCurrentTimePosition).toBool() && hasBaseUnitOf(xUnit, "s");
	if (role == M::ShowCurrentTimePosition) {
		if (!show) {
			delete m_currentTimeMarker;
			m_currentTimeMarker = nullptr;
			return;
		}
		if (m_currentTimeMarker == nullptr) {
			m_currentTimeMarker = new QwtPlotMarker;
			m_currentTimeMarker->setLineStyle(QwtPlotMarker::VLine);
			m_currentTimeMarker->setLinePen(QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
			m_currentTimeMarker->attach(this);
		}
	}
	if (!show)
		return;
	// The model gives the position in seconds and the axis may use another unit. On an axis in
	// milliseconds, 2 s become 2000. A date-time axis counts from 1970, so the axis's zero is
	// added in milliseconds: with a zero at 1000000 the line stands at 1002000.
	double t = m_model->data(M::CurrentTimePosition).toDouble();
	try {
		KOR::UnitList::instance().convert(KOR::Unit("s"), xUnit, t);
	}
	catch (KOR::Exception &) {
		// the x unit has the base unit s: the conversion does not fail
	}
	if (m_model->axisData(M::AxisX, ACM::AxisDateTimeEnabled).toBool())
		t += static_cast<double>(m_model->axisData(M::AxisX, ACM::AxisDateTimeZero).toDateTime().toMSecsSinceEpoch());
	if (m_currentTimeMarker != nullptr)
		m_currentTimeMarker->setValue(t, 0);
}


// Moves the ticks between the outside scales and the four items within the canvas. The outside
// scales lose just their ticks; their labels stay. Without a model the ticks are outside.
void Chart::updateInternalAxisConfiguration() {
	const bool inside = m_model != nullptr && m_model->data(AbstractChartModel::AxisScalesInside).toBool();
	for (PlotScaleItem * item : {m_scaleItemTop, m_scaleItemBottom, m_scaleItemRight, m_scaleItemLeft})
		item->setVisible(inside);
	for (QwtAxisId axis : SCALE_AXES)
		axisScaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Ticks, !inside);
	// The right axis counts as a second y axis in line charts alone; in field charts it carries
	// the colour values, which the ticks within the canvas do not show. The item with LeftScale
	// alignment follows the right axis when there is such a second axis, otherwise the left one.
	const bool rightAxis = chartType() == AbstractChartModel::LineChart
		&& m_model->axisData(AbstractChartModel::AxisYRight, ACM::AxisEnabled).toBool();
	m_scaleItemLeft->setAxes(QwtAxis::XBottom, rightAxis ? QwtAxis::YRight : QwtAxis::YLeft);
	updateLayout();
}


// Applies one role of one axis. The value is read back from the model, so the method may also be
// called to re-apply an unchanged setting; resetView(), updateProportionalAxes() and the colour
// grid's display mode do that. Unknown positions are ignored.
void Chart::onAxisChanged(int axisPosition, int role) {
	ChartAxis * axis = axisOfPosition(axisPosition);
	if (m_model == nullptr || axis == nullptr)
		return;
	const auto position = static_cast<AbstractChartModel::AxisPosition>(axisPosition);
	const QVariant value = m_model->axisData(position, role);
	switch (role) {
		case ACM::AxisEnabled:
			axis->setVisible(value.toBool());
			break;
		case ACM::AxisTitle:
		case ACM::AxisTitleText:
			axis->setTitle(m_model->axisData(position, ACM::AxisTitle).toString());
			axis->setTitleSpacing(m_model->axisData(position, ACM::AxisTitleSpacing).toInt());
			break;
		case ACM::AxisMaximum:
		case ACM::AxisMinimum:
		case ACM::AxisAutoScale:
			updateAxisRange(axisPosition, axis);
			break;
		case ACM::AxisLogarithmic:
			// A date-time axis keeps its own scale, so the logarithmic flag is ignored there.
			// Logarithmic scales exist for line charts alone; the other types report an error when
			// the flag is set, and stay silent when it is false, as resetView() sends the role in
			// any case.
			if (m_model->axisData(position, ACM::AxisDateTimeEnabled).toBool())
				break;
			if (chartType() == AbstractChartModel::LineChart) {
				if (value.toBool())
					axis->setLogarithmic();
				else
					axis->setLinear();
			}
			else if (value.toBool()) {
				KOR::KOR_Message(tr("Cannot set logarithmic axis for colormap plot.").toStdString(), KOR::MSG_ERROR,
								 "[Chart::onAxisChanged]", -1);
			}
			break;
		case ACM::AxisProportional:
			// Proportional axes apply to the two position axes of a colour grid. The right axis
			// carries the field value, which has no geometric relation to x and y.
			if (chartType() == AbstractChartModel::ColorGridChart && axisPosition != AbstractChartModel::AxisYRight)
				updateProportionalAxes(axisPosition);
			break;
		case ACM::AxisTitleFont:
			axis->setTitleFont(value.value<QFont>());
			axis->setTitleSpacing(m_model->axisData(position, ACM::AxisTitleSpacing).toInt());
			break;
		case ACM::AxisLabelFont:
			axis->setLabelFont(value.value<QFont>());
			break;
		case ACM::AxisLabelHAlignment:
		case ACM::AxisLabelVAlignment:
			axis->setAxisLabelAlignment(m_model->axisData(position, ACM::AxisLabelHAlignment).toInt(),
										m_model->axisData(position, ACM::AxisLabelVAlignment).toInt());
			break;
		case ACM::AxisLabelRotation:
			axis->setAxisLabelRotation(value.toDouble());
			break;
		case ACM::AxisMaxMinorScale:
			axis->setAxisMaxMinor(value.toInt());
			break;
		case ACM::AxisMaxMajorScale:
			axis->setAxisMaxMajor(value.toInt());
			break;
		case ACM::AxisUnitId: {
			const QString name = QString::fromStdString(KOR::Unit(value.toUInt()).name());
			// the texts of zoomer and curve tracker name the unit the axis is drawn in now
			const bool rightUnit = m_model->axisData(AbstractChartModel::AxisYRight, ACM::AxisEnabled).toBool()
				&& chartType() == AbstractChartModel::LineChart;
			for (PlotPickerText * text : {&m_zoomer->m_pickerText, &m_curveTracker->m_pickerText}) {
				if (position == AbstractChartModel::AxisX)
					text->m_xUnit = name;
				else if (position == AbstractChartModel::AxisYLeft)
					text->m_yLeftUnit = name;
				else if (rightUnit)
					text->m_yRightUnit = name;
				else
					text->m_yRightUnit.clear();
			}
			if (position == AbstractChartModel::AxisYRight) {
				// updateAxes() brings the scales up to date before the rescaler works from them,
				// because the common replot() at the end comes too late for that and may be held
				// back.
				if (m_rescaler->isEnabled()) {
					updateAxes();
					m_rescaler->rescale();
				}
			}
			// the title shows the unit
			axis->setTitle(m_model->axisData(position, ACM::AxisTitle).toString());
			axis->setTitleSpacing(m_model->axisData(position, ACM::AxisTitleSpacing).toInt());
			break;
		}
		case ACM::AxisGridVisible:
		case ACM::AxisMinorGridVisible: {
			const bool major = m_model->axisData(position, ACM::AxisGridVisible).toBool();
			const bool minor = m_model->axisData(position, ACM::AxisMinorGridVisible).toBool();
			// There is one grid, tied to the x axis and the left y axis. The same roles for the
			// right axis are accepted but change nothing.
			if (position == AbstractChartModel::AxisX) {
				m_grid->enableX(major);
				m_grid->enableXMin(minor);
			}
			else if (position == AbstractChartModel::AxisYLeft) {
				m_grid->enableY(major);
				m_grid->enableYMin(minor);
			}
			break;
		}
		case ACM::AxisGridPen:
		case ACM::AxisGridPenWidth:
		case ACM::AxisGridPenColor:
			// the x axis keeps the one pen of the grid
			m_grid->setMajorPen(m_model->axisData(AbstractChartModel::AxisX, ACM::AxisGridPen).value<QPen>());
			break;
		case ACM::AxisMinorGridPen:
		case ACM::AxisMinorGridPenWidth:
		case ACM::AxisMinorGridPenColor:
			m_grid->setMinorPen(m_model->axisData(AbstractChartModel::AxisX, ACM::AxisMinorGridPen).value<QPen>());
			break;
		case ACM::AxisTitleSpacing:
			axis->setTitleSpacing(value.toInt());
			break;
		case ACM::AxisLabelSpacing:
			axis->setLabelSpacing(value.toInt());
			break;
		case ACM::AxisDateTimeEnabled:
			// The date-time scale exists for the x axis alone; the role has no effect on a y axis.
			if (position == AbstractChartModel::AxisX)
				m_axisXBottom.setDateTime(value.toBool());
			break;
		case ACM::AxisDateTimeFormats:
			if (m_model->axisData(position, ACM::AxisDateTimeEnabled).toBool())
				m_axisXBottom.setDateTimeFormats(value.toStringList());
			break;
		default:
			break;
	}
	replot();
}


// Sets either the fixed limits or automatic scaling. Minimum, maximum and the automatic flag all
// lead here, so the order in which a model reports them does not matter.
void Chart::updateAxisRange(int axisPosition, ChartAxis * axis) {
	const auto position = static_cast<AbstractChartModel::AxisPosition>(axisPosition);
	if (!m_model->axisData(position, ACM::AxisAutoScale).toBool())
		axis->setMinMax(m_model->axisData(position, ACM::AxisMinimum).toDouble(),
						m_model->axisData(position, ACM::AxisMaximum).toDouble());
	else
		axis->setAutoScaleEnabled(true);
	// The new limits have to reach the scales now, not with the next replot(), since the rescaler
	// works from the present scales.
	updateAxes();
	if (m_rescaler->isEnabled())
		m_rescaler->rescale();
}


// Keeps the two position axes in proportion. At most one of them is the adjusted one: the axis
// whose flag is set, or the one notified last when both are set. With no flag set the rescaler is
// switched off.
void Chart::updateProportionalAxes(int axisPosition) {
	const bool x = m_model->axisData(AbstractChartModel::AxisX, ACM::AxisProportional).toBool();
	const bool y = m_model->axisData(AbstractChartModel::AxisYLeft, ACM::AxisProportional).toBool();
	if (!x && !y) {
		if (m_rescaler->isEnabled()) {
			// Has to be off before the axis is refreshed: updateAxisRange() rescales as long as
			// the rescaler is enabled and would change the range just restored.
			m_rescaler->setEnabled(false);
			// the notified axis takes its own range again
			if (axisPosition == AbstractChartModel::AxisYLeft)
				onAxisChanged(AbstractChartModel::AxisYLeft, ACM::AxisAutoScale);
			else
				onAxisChanged(AbstractChartModel::AxisX, ACM::AxisAutoScale);
		}
		return;
	}
	if (x && y) {
		// only the axis marked last stays proportional; clearing the other flag notifies again
		if (axisPosition == AbstractChartModel::AxisYLeft) {
			// With both flags set and the left axis notified, the x flag is cleared. If that
			// notifies this method again, the inner call finds x false and y true, takes the last
			// branch and sets the same direction. The outer call then repeats the same settings,
			// so the result does not depend on the inner call.
			m_model->setAxisData(false, AbstractChartModel::AxisX, ACM::AxisProportional);
			m_rescaler->setAdjustingLeftAxis(true);
		}
		else {
			m_model->setAxisData(false, AbstractChartModel::AxisYLeft, ACM::AxisProportional);
			m_rescaler->setAdjustingLeftAxis(false);
		}
	}
	else
		m_rescaler->setAdjustingLeftAxis(y);
	m_rescaler->setEnabled(true);
	m_rescaler->rescale();
}


// Applies one series role to the series from 'start' to 'end'. Colour grid, bar and vector field
// charts have a single series, hence the assertions on 0. Role numbers mean different things per
// chart type, so the type has to be decided first.
void Chart::onSeriesViewChanged(int start, int end, int role) {
	if (m_series.isEmpty() || m_model == nullptr)
		return;
	switch (chartType()) {
		case AbstractChartModel::LineChart:
			for (int i = start; i <= end; ++i) {
				Q_ASSERT(i >= 0 && i < m_series.size());
				if (i < 0 || i >= m_series.size())
					continue;
				// False means that the role is not known for line series. It would fail for the
				// remaining series as well, so the whole notification ends here, without a redraw.
				if (!applyLineSeriesRole(i, role))
					return;
			}
			break;
		case AbstractChartModel::BarChart:
			Q_ASSERT(start == 0 && end == 0);
			applyBarSeriesRole(role);
			break;
		case AbstractChartModel::ColorGridChart:
			Q_ASSERT(start == 0 && end == 0);
			applyColorGridSeriesRole(role);
			break;
		case AbstractChartModel::VectorFieldChart:
			Q_ASSERT(start == 0 && end == 0);
			applyVectorFieldSeriesRole(role);
			break;
		default:
			break;
	}
	replot();
}


void Chart::applyColorGridSeriesRole(int role) {
	ColorGridSeries * series = dynamic_cast<ColorGridSeries *>(m_series[0]);
	Q_ASSERT_X(series != nullptr, "[Chart::onSeriesViewChanged]", "colorGridSeries");
	if (series == nullptr)
		return;
	const QVariant value = m_model->seriesData(0, role);
	switch (role) {
		case CGM::ColorGridInterpolation:
			// The colour map is built differently with interpolation, so a change of it also has
			// to run through the colour steps below.
			series->setInterpolation(value.toInt() != 0);
			[[fallthrough]];
		case CGM::ColorGridColorMap:
		case CGM::ColorGridAutoScale:
		case CGM::ColorGridMinimumZ:
		case CGM::ColorGridMaximumZ:
		case CGM::ColorGridZValueRange: {
			// Minimum, maximum and automatic scaling are not evaluated one by one: the model works
			// out the valid range and gives it as one role. Colour bar, plot item and contours all
			// get this same range, otherwise the colours in the chart and on the bar would
			// disagree.
			const QVariant range = m_model->seriesData(0, CGM::ColorGridZValueRange);
			applyFieldColors(m_model->seriesData(0, CGM::ColorGridColorMap), range,
							 m_model->seriesData(0, CGM::ColorGridInterpolation).toInt() == 1);
			const ValueRange r = range.value<ValueRange>();
			series->setZValueRange(QwtInterval(r.first, r.second));
			series->setContourInterval(m_model->seriesData(0, CGM::ColorGridContourInterval).toDouble());
			updateRightAxisBorderDist();
			break;
		}
		case CGM::ColorGridDisplayMode:
			series->setDisplayMode(value.toInt());
			// The grid settings are applied again after a change of the display mode. The call for
			// the right axis changes no grid lines, as the grid follows x and the left y axis.
			onAxisChanged(AbstractChartModel::AxisYLeft, ACM::AxisGridVisible);
			onAxisChanged(AbstractChartModel::AxisYRight, ACM::AxisGridVisible);
			break;
		case CGM::ColorGridColorBarVisible:
			setAxisVisible(QwtAxis::YRight, value.toBool());
			break;
		case CGM::ColorGridContourIntervalColor:
			series->setContourIntervalColor(value.toBool());
			break;
		case CGM::ColorGridContourInterval:
			series->setContourInterval(value.toDouble());
			break;
		case CGM::ColorGridContourPen:
			if (value.canConvert<QPen>())
				series->setContourPen(value.value<QPen>());
			break;
		case CGM::ColorGridContourLabelPlacement:
			series->setLabelPlacement(value.toUInt());
			break;
		default:
			break;
	}
}


// Applies one role of a vector field. The colour bar needs two flags at once, its own and that of
// coloured arrows, so the cases for either flag test both.
void Chart::applyVectorFieldSeriesRole(int role) {
	VectorFieldSeries * series = dynamic_cast<VectorFieldSeries *>(m_series[0]);
	Q_ASSERT_X(series != nullptr, "[Chart::onSeriesViewChanged]", "vectorFieldSeries");
	if (series == nullptr)
		return;
	PlotVectorField * field = series->vectorField();
	const QVariant value = m_model->seriesData(0, role);
	const bool colorBar = m_model->seriesData(0, VFM::VectorFieldColorBarVisible).toBool();
	switch (role) {
		case VFM::VectorFieldColorBarVisible:
			setAxisVisible(QwtAxis::YRight, colorBar && m_model->seriesData(0, VFM::VectorFieldColoredArrows).toBool());
			break;
		case VFM::VectorFieldRasterEnabled:
			field->setRasterEnabled(value.toBool());
			break;
		case VFM::VectorFieldRasterSize: {
			const double n = value.toUInt();
			// One number gives both sides, so the raster cells are square: 10 becomes 10 x 10.
			field->setRasterSize(QSizeF(n, n));
			break;
		}
		case VFM::VectorFieldUniformArrowColor:
			field->setArrowColor(value.value<QColor>());
			break;
		case VFM::VectorFieldIndicatorOrigin:
			field->setIndicatorOrigin(static_cast<QwtPlotVectorField::IndicatorOrigin>(value.toInt()));
			break;
		case VFM::VectorFieldThinArrow:
		case VFM::VectorFieldMaximumArrowLength:
		case VFM::VectorFieldMinimumArrowLength:
		case VFM::VectorFieldArrowScaleFactor:
			field->setArrowAttributes(m_model->seriesData(0, VFM::VectorFieldThinArrow).toBool(),
									  m_model->seriesData(0, VFM::VectorFieldMaximumArrowLength).toDouble(),
									  m_model->seriesData(0, VFM::VectorFieldMinimumArrowLength).toDouble(),
									  m_model->seriesData(0, VFM::VectorFieldArrowScaleFactor).toDouble());
			break;
		case VFM::VectorFieldColorMap:
		case VFM::VectorFieldAutoScale:
		case VFM::VectorFieldMinimumMagnitude:
		case VFM::VectorFieldMaximumMagnitude:
		case VFM::VectorFieldMagnitudeRange:
		case VFM::VectorFieldColoredArrows: {
			const bool coloring = m_model->seriesData(0, VFM::VectorFieldColoredArrows).toBool();
			field->setMagnitudeMode(QwtPlotVectorField::MagnitudeAsColor, coloring);
			setAxisVisible(QwtAxis::YRight, colorBar && coloring);
			// With arrows of one colour the range and the map have no effect, so they are left as
			// they are. Switching the colouring on comes through this case again and applies them
			// then.
			if (!coloring)
				break;
			const QVariant range = m_model->seriesData(0, VFM::VectorFieldMagnitudeRange);
			applyFieldColors(m_model->seriesData(0, VFM::VectorFieldColorMap), range, false);
			const ValueRange r = range.value<ValueRange>();
			series->setZValueRange(QwtInterval(r.first, r.second));
			updateRightAxisBorderDist();
			break;
		}
		default:
			break;
	}
}


// Gives the colour bar and the plot item the same map and range. The right axis gets a fixed scale
// from the range, so the numbers beside the bar fit its colours. It has to be called with a series
// in m_series[0].
void Chart::applyFieldColors(const QVariant & map, const QVariant & range, bool interpolated) {
	Q_ASSERT(map.canConvert<ColorMap>());
	Q_ASSERT(range.canConvert<ValueRange>());
	const ColorMap colorMap = map.value<ColorMap>();
	const ValueRange r = range.value<ValueRange>();
	setAxisScale(QwtAxis::YRight, r.first, r.second);
	// The scale widget takes ownership of the map it is given. A second one is therefore created
	// for the plot item below; a single shared object would be deleted twice.
	m_rightAxisWidget->setColorMap(QwtInterval(r.first, r.second),
								   ColorMapCreator::createColorMap(colorMap, interpolated));
	// the plot item owns a colour map of its own
	if (ColorGridSeries * grid = dynamic_cast<ColorGridSeries *>(m_series[0]))
		grid->spectrogram()->setColorMap(ColorMapCreator::createColorMap(colorMap, interpolated));
	else if (VectorFieldSeries * field = dynamic_cast<VectorFieldSeries *>(m_series[0]))
		field->vectorField()->setColorMap(ColorMapCreator::createColorMap(colorMap, interpolated));
}


// The first and last labels may reach beyond the ends of the scale. The widget knows how much room
// they need with its present labels, so this has to run after a change of the range.
void Chart::updateRightAxisBorderDist() {
	int start = 0;
	int end = 0;
	m_rightAxisWidget->getBorderDistHint(start, end);
	m_rightAxisWidget->setBorderDist(start, end);
}


// Returns true when the role is known, also if it changes nothing visible, and false otherwise;
// onSeriesViewChanged() stops on false. If the series has another type, the role number alone
// decides.
bool Chart::applyLineSeriesRole(int index, int role) {
	LineSeries * series = dynamic_cast<LineSeries *>(m_series[index]);
	Q_ASSERT(series != nullptr);
	if (series == nullptr)
		return role >= 0 && role <= LSM::SeriesBrush;
	const QVariant value = m_model->seriesData(index, role);
	switch (role) {
		case LSM::SeriesValueCount:
			// The number of values is no matter of appearance. New data arrive through
			// onSeriesChanged(), which sets count and pointers together, so the count cannot run
			// ahead of the arrays.
			break;
		case LSM::SeriesTitle:
		case LSM::SeriesTitleText:
			series->setTitle(m_model->seriesData(index, LSM::SeriesTitleText).toString());
			break;
		case LSM::SeriesPen: series->setPen(value.value<QPen>()); break;
		case LSM::SeriesLineWidth: series->setLineWidth(value.toInt()); break;
		case LSM::SeriesColor: series->setColor(value.value<QColor>()); break;
		case LSM::SeriesLeftAxis:
			if (value.toBool())
				series->attachToLeftAxis();
			else
				series->attachToRightAxis();
			break;
		case LSM::SeriesLineStyle: series->setType(static_cast<QwtPlotCurve::CurveStyle>(value.toInt())); break;
		case LSM::SeriesMarkerStyle: series->setMarkerStyle(value.toInt()); break;
		case LSM::SeriesInverted: series->setInverted(value.toBool()); break;
		case LSM::SeriesFitted: series->setFitted(value.toBool()); break;
		case LSM::SeriesInLegend: series->setLegendIconVisible(value.toBool()); break;
		case LSM::SeriesMarkerSize: series->setMarkerSize(value.toUInt()); break;
		case LSM::SeriesMarkerFilled: series->setMarkerFilled(value.toBool()); break;
		case LSM::SeriesMarkerColor: series->setMarkerColor(value.value<QColor>()); break;
		case LSM::SeriesBrush: series->setBrush(value.value<QBrush>()); break;
		default:
			return false;
	}
	return true;
}


void Chart::applyBarSeriesRole(int role) {
	BarSeries * series = dynamic_cast<BarSeries *>(m_series[0]);
	const BSM * model = dynamic_cast<const BSM *>(m_model);
	Q_ASSERT_X(series != nullptr, "[Chart::onSeriesViewChanged]", "barSeries");
	Q_ASSERT_X(model != nullptr, "[Chart::onSeriesViewChanged]", "barSeriesModel");
	if (series == nullptr || model == nullptr)
		return;
	const QVariant value = model->seriesData(0, role);
	switch (role) {
		case BSM::BarSeriesTitleText: series->setTitle(value.toString()); break;
		case BSM::BarLayoutPolicy:
			series->setLayoutPolicy(static_cast<QwtPlotAbstractBarChart::LayoutPolicy>(value.toInt()));
			break;
		case BSM::BarLayoutHint: series->setLayoutHint(value.toDouble()); break;
		case BSM::BarSpacing: series->setSpacing(value.toInt()); break;
		case BSM::BarMargin: series->setMargin(value.toInt()); break;
		case BSM::BarBaseline: series->setBaseline(value.toDouble()); break;
		case BSM::BarChartStyle:
			series->setBarChartStyle(static_cast<QwtPlotMultiBarChart::ChartStyle>(value.toInt()));
			break;
		case BSM::BarOrientation: series->setOrientation(static_cast<Qt::Orientation>(value.toInt())); break;
		case BSM::BarSymbols:
			// One role stands for the looks of all values, so a change of a single colour sends
			// palette, line width and frame style of each of them again.
			for (int i = 0; i < model->yValuesCount(); ++i) {
				const unsigned int u = static_cast<unsigned int>(i);
				series->setBarPalette(u, model->valuePalette(u));
				series->setBarLineWidth(u, model->frameLineWidth(u));
				series->setBarFrameStyle(u, static_cast<QwtColumnSymbol::FrameStyle>(model->frameStyle(u)));
			}
			break;
		default:
			break;
	}
}


// Applies one property to the markers from 'start' to 'end'; indexes beyond the list are left out
// without a message. The roles with an alias share a case with their main role.
void Chart::onMarkerDataChanged(unsigned int start, unsigned int end, int role) {
	if (m_markers.isEmpty() || m_model == nullptr)
		return;
	for (unsigned int i = start; i <= end && i < static_cast<unsigned int>(m_markers.size()); ++i) {
		PlotMarker * marker = m_markers[static_cast<int>(i)];
		const QVariant value = m_model->markerData(static_cast<int>(i), role);
		switch (role) {
			case ACM::MarkerLineStyle:
				marker->setLineStyle(static_cast<QwtPlotMarker::LineStyle>(value.toInt()));
				break;
			case ACM::MarkerXPos:
			case ACM::MarkerXPosAlias:
				marker->setXValue(value.toDouble());
				break;
			case ACM::MarkerYPos: marker->setYValue(value.toDouble()); break;
			case ACM::MarkerXAxis: marker->setXAxis(value.toInt()); break;
			case ACM::MarkerYAxis: marker->setYAxis(value.toInt()); break;
			case ACM::MarkerLabel: marker->setLabel(QwtText(value.toString())); break;
			case ACM::MarkerLabelFont: {
				// Label text and font live in one QwtText, and the pen properties below in one
				// QPen. Each is read as a copy, changed in one property and set again, so the
				// other properties survive.
				QwtText label = marker->label();
				label.setFont(value.value<QFont>());
				marker->setLabel(label);
				break;
			}
			case ACM::MarkerLabelAlignment:
			case ACM::MarkerLabelAlignmentAlias:
				marker->setLabelAlignment(static_cast<Qt::Alignment>(value.toInt()));
				break;
			case ACM::MarkerLabelOrientation:
				marker->setLabelOrientation(static_cast<Qt::Orientation>(value.toInt()));
				break;
			case ACM::MarkerSpacing: marker->setSpacing(value.toInt()); break;
			case ACM::MarkerPen: marker->setLinePen(value.value<QPen>()); break;
			case ACM::MarkerPenWidth: {
				QPen pen = marker->linePen();
				pen.setWidth(value.toInt());
				marker->setLinePen(pen);
				break;
			}
			case ACM::MarkerPenColor: {
				QPen pen = marker->linePen();
				pen.setColor(value.value<QColor>());
				marker->setLinePen(pen);
				break;
			}
			case ACM::MarkerZOrder: marker->setZ(value.toInt()); break;
			default:
				break;
		}
	}
	replot();
}


// *** Export states, rendering, construction lines ***

void Chart::prepareForBitmapExport(bool showLegend) {
	// Affects the legend inside the canvas alone, which is part of the drawing. A legend that the
	// model hides stays hidden even if 'showLegend' is true. resetAfterBitmapExport() has to
	// follow.
	if (m_legendItem != nullptr && m_model != nullptr)
		m_legendItem->setVisible(showLegend && m_model->data(AbstractChartModel::LegendVisible).toBool());
}


void Chart::resetAfterBitmapExport() {
	if (m_legendItem != nullptr && m_model != nullptr)
		m_legendItem->setVisible(m_model->data(AbstractChartModel::LegendVisible).toBool());
}


// Covers the outside scales and the ones inside the canvas, so the lines have equal width
// whichever of them is visible. Called with 0.5 before an export and 1.0 after it.
void Chart::setExportPenWidths(double scaleWidth) {
	for (QwtAxisId axis : SCALE_AXES)
		axisScaleDraw(axis)->setPenWidthF(scaleWidth);
	for (PlotScaleItem * item : {m_scaleItemTop, m_scaleItemBottom, m_scaleItemRight, m_scaleItemLeft})
		item->scaleDraw()->setPenWidthF(scaleWidth);
}


// The flag goes to setDataReduction() of the line series. It is independent of the model role
// SeriesFitted, which goes to setFitted(). Other chart types are left alone.
void Chart::setLineSeriesFitted(bool fitted) {
	if (dynamic_cast<const LSM *>(m_model) == nullptr)
		return;
	for (ChartSeries * s : m_series)
		if (LineSeries * line = dynamic_cast<LineSeries *>(s))
			line->setDataReduction(fitted);
}


// Puts the widget itself into an export state with thin lines and a white background. The model is
// not changed, which is what lets resetAfterVectorExport() restore the values from it. The two
// calls have to be paired.
void Chart::prepareForVectorExport(bool showLegend, bool dataReduction) {
	QPen major = m_grid->majorPen();
	major.setWidthF(EXPORT_PEN_WIDTH);
	m_grid->setMajorPen(major);
	QPen minor = m_grid->minorPen();
	minor.setWidthF(EXPORT_PEN_WIDTH);
	m_grid->setMinorPen(minor);

	if (m_legendItem != nullptr && m_model != nullptr) {
		m_legendItem->setVisible(showLegend && m_model->data(AbstractChartModel::LegendVisible).toBool());
		if (m_model->data(AbstractChartModel::LegendHasFrame).toBool()) {
			QPen border;
			border.setWidthF(EXPORT_PEN_WIDTH);
			m_legendItem->setBorderPen(border);
		}
	}
	setExportPenWidths(EXPORT_PEN_WIDTH);
	setLineSeriesFitted(dataReduction);

	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
	setPalette(pal);
}


// Restores the state from the model and from fixed defaults, not from values saved before the
// export. Pen widths or a background set on the widget by other means are therefore not kept, and
// data reduction is off afterwards. Without a model, grid pens and legend stay as they are.
void Chart::resetAfterVectorExport() {
	if (m_model != nullptr) {
		// the model keeps twice the pen widths; half of 3 is 1.5, not 1
		QPen major = m_grid->majorPen();
		major.setWidthF(m_model->axisData(AbstractChartModel::AxisX, ACM::AxisGridPenWidth).toDouble() * 0.5);
		m_grid->setMajorPen(major);
		QPen minor = m_grid->minorPen();
		minor.setWidthF(m_model->axisData(AbstractChartModel::AxisX, ACM::AxisMinorGridPenWidth).toDouble() * 0.5);
		m_grid->setMinorPen(minor);

		if (m_legendItem != nullptr) {
			m_legendItem->setVisible(m_model->data(AbstractChartModel::LegendVisible).toBool());
			if (m_model->data(AbstractChartModel::LegendHasFrame).toBool())
				m_legendItem->setBorderPen(QPen(Qt::black));
		}
	}
	setExportPenWidths(1.0);
	setLineSeriesFitted(false);

	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(QPalette().color(QPalette::Window)));
	setPalette(pal);
}


// Sets a lower limit, not a fixed width: labels that need more room still get it. The same holds
// for the height of the x axis below.
void Chart::setYAxisWidth(int width) {
	axisScaleDraw(QwtAxis::YLeft)->setMinimumExtent(width);
	updateLayout();
}


void Chart::setXAxisHeight(int height) {
	axisScaleDraw(QwtAxis::XBottom)->setMinimumExtent(height);
	updateLayout();
}


void Chart::render(QPainter * painter, const QPointF & position, bool upright,
				   QwtPlotRenderer::LayoutFlag layoutFlag, QFlags<QwtPlotRenderer::DiscardFlag> discardFlags)
{
	// Rendering changes the chart's own pens and palette for its duration, so it has to run where
	// the widget may be used, and resetAfterVectorExport() has to be reached at the end.
	prepareForVectorExport(true, false);
	ChartRenderer renderer;
	renderer.setDiscardFlags(discardFlags);
	renderer.setLayoutFlag(layoutFlag, true);

	QRectF target(position, QSizeF(width(), height()));
	painter->save();
	if (!upright) {
		// After the turn by -90 degrees the local x axis points up the page and the local y axis
		// to the right. For a widget of 600 x 400 the target is (-400, 0) with size 400 x 600:
		// local x from -400 to 0 covers 400 downwards from the position, local y from 0 to 600
		// covers 600 to the right. The page area is thus the same as for the upright chart.
		painter->translate(position);
		painter->rotate(-90);
		target = QRectF(-height(), 0, height(), width());
	}
	renderer.render(this, painter, target);
	painter->restore();
	resetAfterVectorExport();
}


// Copies the widget as it is on screen, without the export states. The message box is modal, so
// the call returns when the user has closed it.
void Chart::copyToClipboardAsPixmap() {
	const QPixmap pixmap = grab(rect());
	QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."), QMessageBox::Ok);
}


void Chart::addVerticalConstructionLine(double x, const QPen & pen) {
	QwtPlotMarker * line = new QwtPlotMarker;
	line->setLineStyle(QwtPlotMarker::VLine);
	line->setZ(5);
	line->setXValue(x);
	// Makes the line take part in automatic scaling and in dataRange(), so a construction line
	// outside the data still comes into view.
	line->setItemAttribute(QwtPlotItem::AutoScale, true);
	line->setLinePen(pen);
	m_verticalConstructionLines.append(line);
	line->attach(this);
}


// Passes the lines to a plot item that draws them itself, used for colour grid and vector field.
// To hide them the item gets both an invisible pen and an empty set, so no lines of an earlier
// call remain. When the model's value holds no pen, the pen of the item stays as it is.
template <typename PlotItem>
void Chart::showConstructionLines(PlotItem & item, const RESFILE::ConstructionLines2D * lines, bool visible) const {
	if (lines == nullptr || !visible || lines->empty()) {
		item.setConstructionLinePen(QPen(Qt::NoPen));
		item.setConstructionLines(RESFILE::ConstructionLines2D(KOR::Unit("m")));
		return;
	}
	item.setConstructionLines(*lines);
	const QVariant pen = m_model->data(AbstractChartModel::ConstructionLinesPen);
	if (pen.canConvert<QPen>())
		item.setConstructionLinePen(pen.value<QPen>());
}


void Chart::removeVerticalConstructionLines() {
	for (QwtPlotMarker * line : m_verticalConstructionLines) {
		line->detach();
		delete line;
	}
	m_verticalConstructionLines.clear();
}


// Old lines of a line chart are removed before any test, so each early return below leaves a chart
// without them. Line charts draw vertical lines alone, as single markers; the field charts hand
// the whole set to their plot item.
void Chart::updateConstructionLines() {
	removeVerticalConstructionLines();
	if (m_series.isEmpty() || m_model == nullptr)
		return;
	const bool visible = m_model->data(AbstractChartModel::ConstructionLinesVisible).toBool();
	const RESFILE::ConstructionLines2D * lines = m_model->constructionLines();
	switch (chartType()) {
		case AbstractChartModel::LineChart: {
			if (lines == nullptr || !visible || lines->emptyVertical())
				return;
			const QVariant penValue = m_model->data(AbstractChartModel::ConstructionLinesPen);
			Q_ASSERT(penValue.canConvert<QPen>());
			QPen pen = penValue.value<QPen>();
			for (const RESFILE::ConstructionLine2D & line : lines->m_verticalLines)
				addVerticalConstructionLine(line.position, pen);
			// Boundary lines are drawn with the same pen, 2 wider: a pen of width 1 gives lines of
			// width 3.
			pen.setWidthF(pen.widthF() + 2);
			for (const RESFILE::ConstructionLine2D & line : lines->m_verticalBoundaryLines)
				addVerticalConstructionLine(line.position, pen);
			break;
		}
		case AbstractChartModel::ColorGridChart:
		case AbstractChartModel::VectorFieldChart: {
			ColorGridSeries * grid = dynamic_cast<ColorGridSeries *>(m_series[0]);
			VectorFieldSeries * field = dynamic_cast<VectorFieldSeries *>(m_series[0]);
			Q_ASSERT(chartType() == AbstractChartModel::ColorGridChart ? grid != nullptr : field != nullptr);
			if (grid != nullptr)
				showConstructionLines(*grid->spectrogram(), lines, visible);
			else if (field != nullptr)
				showConstructionLines(*field->vectorField(), lines, visible);
			break;
		}
		default:
			break;
	}
}


// *** Structural notifications ***

void Chart::onSeriesInserted(int start, int end) {
	// Serves line and bar charts; the field types return without action and are built through
	// resetView(). The ascending loop keeps each index within the list as it grows. After a
	// failure the series inserted so far stay and no redraw follows.
	const int type = chartType();
	if (type == AbstractChartModel::LineChart) {
		for (int i = start; i <= end; ++i)
			if (!insertLineSeriesFromModel(i)) {
				KOR::KOR_Message("Error in SeriesModel. Series cannot be inserted", KOR::MSG_ERROR,
								 "Chart::onSeriesInserted", -1);
				return;
			}
	}
	else if (type == AbstractChartModel::BarChart) {
		if (!insertBarSeriesFromModel()) {
			KOR::KOR_Message("Error in SeriesModel. Series cannot be inserted", KOR::MSG_ERROR,
							 "Chart::onSeriesInserted", -1);
			return;
		}
	}
	else
		return;
	replot();
}


// Goes from the last index to the first, because every removal moves the later series down. For 2
// to 4 it deletes 4, 3 and 2; in ascending order the second step would already hit the wrong
// series. The signal comes before the model drops the data, so the series are gone by the time
// their arrays are.
void Chart::onSeriesAboutToBeRemoved(int start, int end) {
	const int type = chartType();
	if (type != AbstractChartModel::LineChart && type != AbstractChartModel::BarChart)
		return;
	for (int i = end; i >= start; --i)
		if (i < 0 || !removeSeries(static_cast<unsigned int>(i))) {
			KOR::KOR_Message("Error in SeriesModel. Series cannot be removed", KOR::MSG_ERROR,
							 "Chart::onSeriesAboutToBeRemoved", -1);
			return;
		}
	replot();
}


void Chart::onSeriesAboutToBeChanged(int start, int end) {
	for (int i = std::max(start, 0); i <= end && i < m_series.size(); ++i)
		m_series[i]->lockSeries();
}


// Takes the data again from the model. Count and pointers are fetched anew, since the model may
// have moved its arrays. The whole range has to exist in m_series; otherwise nothing is updated
// and the chart is just redrawn. For the field types no data are fetched here.
void Chart::onSeriesChanged(int start, int end) {
	if (start >= 0 && end < m_series.size() && end >= start) {
		const int type = chartType();
		for (int i = start; i <= end; ++i) {
			m_series[i]->unlockSeries();
			if (type == AbstractChartModel::LineChart) {
				const LSM * model = dynamic_cast<const LSM *>(m_model);
				LineSeries * series = dynamic_cast<LineSeries *>(m_series[i]);
				if (model != nullptr && series != nullptr)
					series->setData(model->seriesData(i, LSM::SeriesValueCount).toInt(),
									model->xValues(static_cast<unsigned int>(i)),
									model->yValues(static_cast<unsigned int>(i)));
			}
			else if (type == AbstractChartModel::BarChart) {
				const BSM * model = dynamic_cast<const BSM *>(m_model);
				BarSeries * series = dynamic_cast<BarSeries *>(m_series[i]);
				if (model != nullptr && series != nullptr)
					series->setData(model);
			}
		}
	}
	replot();
}


void Chart::onMarkerInserted(unsigned int start, unsigned int end) {
	for (unsigned int i = start; i <= end; ++i)
		if (!insertMarkerFromModel(i)) {
			KOR::KOR_Message("Error in CartesianModel. Marker cannot be inserted", KOR::MSG_ERROR,
							 "Chart::onMarkerInserted", -1);
			return;
		}
	replot();
}


void Chart::onMarkerAboutToBeRemoved(unsigned int start, unsigned int end) {
	// Counts down with an unsigned index without missing 0: the test compares before the
	// decrement. For start 0 and end 2 the body sees 2, 1 and 0, and then 0 > 0 ends the loop. A
	// condition i >= start would hold for ever with start 0.
	for (unsigned int i = end + 1; i-- > start;)
		if (!removeMarker(i)) {
			KOR::KOR_Message("Error in CartesianModel. Marker cannot be removed", KOR::MSG_ERROR,
							 "Chart::onMarkerAboutToBeRemoved", -1);
			return;
		}
	replot();
}


// Sets all properties of the markers at once from their records, in place. Number and order stay
// the same, and indexes beyond the list are left out.
void Chart::onMarkerChanged(unsigned int start, unsigned int end) {
	const ACM * model = dynamic_cast<const ACM *>(m_model);
	if (model != nullptr)
		for (unsigned int i = start; i <= end && i < static_cast<unsigned int>(m_markers.size()); ++i)
			m_markers[static_cast<int>(i)]->setProperties(
				qvariant_cast<Marker>(model->markerData(static_cast<int>(i), ACM::MarkerRecord)));
	replot();
}


// From this signal until the reset is complete the model's data may be in any state, so the series
// are locked. No unlocking follows, because onSeriesModelReset() deletes these series and creates
// new ones.
void Chart::onModelAboutToBeReset() {
	for (ChartSeries * series : m_series)
		series->lockSeries();
}


void Chart::onSeriesModelReset() {
	// Has to come first, since resetView() adds to the lists and the field and bar inserts expect
	// m_series to be empty.
	deleteSeriesAndMarkers();
	resetView();
}


void Chart::onModelAboutToBeDeleted() {
	KOR::KOR_Message("Chart model about to be deleted, setting m_model pointer to nullptr.\n",
					 KOR::MSG_PROGRESS, "[Chart::onModelAboutToBeDeleted]", 4);
	// Cleared before anything else, so that code reached from the deletion and the redraw below
	// finds no model instead of a dead one. No disconnect is needed, as Qt removes the connections
	// of a destroyed object.
	m_model = nullptr;
	// the line series point into the arrays of the model just destroyed
	qDeleteAll(m_series);
	m_series.clear();
	replot();
}

} // namespace CHL
