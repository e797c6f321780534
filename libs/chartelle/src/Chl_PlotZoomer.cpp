#include "Chl_PlotZoomer.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QSignalBlocker>
#include <QPen>
#include <QWheelEvent>

#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_Chart.h"

namespace CHL {

namespace {

/*! The cartesian model of the chart 'plot', null for another plot or a chart without one. */
AbstractCartesianChartModel * cartesianModel(QwtPlot * plot) {
	Chart * chart = dynamic_cast<Chart *>(plot);
	if (chart == nullptr)
		return nullptr;
	return dynamic_cast<AbstractCartesianChartModel *>(chart->model());
}

/*! Sets minimum and maximum (in that order) of a model axis. */
void setRange(AbstractCartesianChartModel * model, AbstractChartModel::AxisPosition axis,
			  double a, double b)
{
	model->setAxisData(std::min(a, b), axis, AbstractCartesianChartModel::AxisMinimum);
	model->setAxisData(std::max(a, b), axis, AbstractCartesianChartModel::AxisMaximum);
}

/*! Pixels between the frame of the tracker box and its text. */
const int TRACKER_MARGIN = 4;

} // namespace


PlotZoomer::PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * axis) :
	QwtPlotZoomer(xAxis, yAxis, canvas, false),
	m_pickerText(axis)
{
	setTrackerMode(QwtPicker::AlwaysOn);
	setTrackerPen(QPen(Qt::black));
	setRubberBand(QwtPicker::RectRubberBand);
	setRubberBandPen(QPen(QColor(181, 207, 255)));
	setMousePattern(QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
	setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}


void PlotZoomer::enablePickMarkerPositionMode() {
	m_pickMarkerPositionMode = true;
	setTrackerMode(QwtPicker::AlwaysOn);
	setRubberBand(QwtPicker::CrossRubberBand);
	setStateMachine(new QwtPickerClickPointMachine);
}


QwtText PlotZoomer::trackerText(const QPoint & pos) const {
	return m_pickerText.composeTrackerText(plot(), rubberBand(), pos);
}


QRect PlotZoomer::trackerRect(const QFont & font) const {
	// the base rect is empty exactly when no text is shown
	if (QwtPlotZoomer::trackerRect(font).isEmpty())
		return QRect();
	const QSizeF size = trackerText(trackerPosition()).textSize(font);
	return QwtPicker::trackerRect(QSize(static_cast<int>(std::ceil(size.width())) + 2 * TRACKER_MARGIN,
										static_cast<int>(std::ceil(size.height())) + 2 * TRACKER_MARGIN));
}


void PlotZoomer::drawTracker(QPainter * painter) const {
	const QRect box = trackerRect(painter->font());
	if (box.isEmpty())
		return;
	// lines of a text of several lines begin one below the other
	QwtText text = trackerText(trackerPosition());
	text.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	painter->setPen(QPen(QColor(0, 0, 128)));
	painter->setBrush(QColor(255, 255, 255, 235));
	painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
	painter->restore();
	painter->save();
	painter->setPen(trackerPen());
	text.draw(painter, QRectF(box.adjusted(TRACKER_MARGIN, TRACKER_MARGIN, -TRACKER_MARGIN, -TRACKER_MARGIN)));
	painter->restore();
}


void PlotZoomer::widgetWheelEvent(QWheelEvent * event) {
	if (!m_wheelZoom || plot() == nullptr || event->angleDelta().y() == 0) {
		QwtPlotZoomer::widgetWheelEvent(event);
		return;
	}
	const QPointF mouse = invTransform(event->position().toPoint());
	const double factor = std::pow(WHEEL_FACTOR, event->angleDelta().y() / 120.0);
	// the scales as drawn (the zoom base may have been taken before the axes last scaled)
	const QRectF current = scaleRect();
	const QRectF next(mouse.x() + (current.left() - mouse.x()) * factor, mouse.y() + (current.top() - mouse.y()) * factor,
					  current.width() * factor, current.height() * factor);
	event->accept();
	// the whole chart does not zoom out
	if (factor > 1 && zoomRectIndex() == 0)
		return;
	// out to nearly the zoom base, or far enough to show all data: the whole chart
	if (factor > 1) {
		const QRectF whole = zoomBase();
		bool toWhole = next.width() >= WHOLE_CHART_PART * whole.width() || next.height() >= WHOLE_CHART_PART * whole.height();
		const Chart * chart = dynamic_cast<const Chart *>(plot());
		const QRectF data = chart == nullptr ? QRectF() : chart->dataRange();
		if (data.isValid()) {
			// rounding of many steps back and forth does not count
			const double dx = 1e-9 * data.width();
			const double dy = 1e-9 * data.height();
			const QRectF n = next.normalized();
			toWhole = toWhole || (n.left() <= data.left() + dx && n.right() >= data.right() - dx
								  && n.top() <= data.top() + dy && n.bottom() >= data.bottom() - dy);
		}
		if (toWhole) {
			zoomToWhole();
			return;
		}
	}
	zoom(next.normalized());
}


void PlotZoomer::zoomToWhole() {
	if (zoomRectIndex() > 0) {
		zoom(0);
		return;
	}
	showWhole();
	Q_EMIT zoomed(zoomRect());
}


void PlotZoomer::zoomFromBase(const QRectF & rect) {
	if (zoomRectIndex() > 0) {
		QStack<QRectF> base;
		base.push(zoomBase());
		setStackQuietly(base, 0);
	}
	zoom(rect.normalized());
	// the base itself is no zoom step
	if (zoomRectIndex() == 0)
		zoomToWhole();
}


void PlotZoomer::followScales() {
	if (m_quiet || zoomRectIndex() > 0 || plot() == nullptr || zoomBase() == scaleRect())
		return;
	QStack<QRectF> base;
	base.push(scaleRect());
	setStackQuietly(base, 0);
}


void PlotZoomer::leaveZoomSteps() {
	if (plot() == nullptr)
		return;
	QStack<QRectF> base;
	base.push(scaleRect());
	setStackQuietly(base, 0);
}


void PlotZoomer::takeRange(const QRectF & rect) {
	QStack<QRectF> stack = zoomStack();
	int index = static_cast<int>(zoomRectIndex());
	// the steps after the current one are gone, as after a zoom
	stack.resize(index + 1);
	if (index == 0) {
		stack.push(rect.normalized());
		++index;
	}
	else {
		stack[index] = rect.normalized();
	}
	setStackQuietly(stack, index);
}


bool PlotZoomer::showsZoomOf(const QRectF & rect) const {
	return zoomRectIndex() > 0 && zoomRect().normalized() == rect.normalized();
}


void PlotZoomer::setStackQuietly(const QStack<QRectF> & stack, int index) {
	const QSignalBlocker block(this);
	m_quiet = true;
	setZoomStack(stack, index);
	m_quiet = false;
}


void PlotZoomer::begin() {
	QwtPlotZoomer::begin();
}


bool PlotZoomer::end(bool ok) {
	const bool result = QwtPlotZoomer::end(ok);
	if (m_pickMarkerPositionMode) {
		setRubberBand(QwtPicker::RectRubberBand);
		setStateMachine(new QwtPickerDragRectMachine);
		m_pickMarkerPositionMode = false;
		// the receiver of the pick was connected for this one click
		disconnect(this, qOverload<const QPointF &>(&QwtPlotPicker::selected), nullptr, nullptr);
	}
	return result;
}


bool PlotZoomer::accept(QPolygon & points) const {
	if (rubberBand() == QwtPicker::CrossRubberBand)
		return true;
	if (points.size() < 2)
		return false;

	QRect rect = QRect(points.first(), points.last()).normalized();
	if (rect.width() <= 9 && rect.height() <= 9)
		return false;

	const int minSize = 51;
	const QPoint center = rect.center();
	rect.setSize(rect.size().expandedTo(QSize(minSize, minSize)));
	rect.moveCenter(center);

	points.resize(2);
	points[0] = rect.topLeft();
	points[1] = rect.bottomRight();
	return true;
}


void PlotZoomer::rescale() {
	QwtPlot * p = plot();
	if (p == nullptr || m_quiet)
		return;
	Chart * chart = dynamic_cast<Chart *>(p);
	AbstractCartesianChartModel * model = cartesianModel(p);
	if (model == nullptr) {
		QwtPlotZoomer::rescale();
		return;
	}
	const QRectF rect = zoomRect();
	if (rect == scaleRect())
		return;
	// back at the zoom base: the axes follow the data again
	if (zoomRectIndex() == 0) {
		showWhole();
		return;
	}

	const bool lineModel = dynamic_cast<AbstractLineSeriesModel *>(model) != nullptr;
	chart->prohibitUpdate();
	const bool autoReplot = p->autoReplot();
	p->setAutoReplot(false);
	setRange(model, AbstractChartModel::AxisX, rect.left(), rect.left() + rect.width());
	const double yA = rect.top();
	const double yB = rect.top() + rect.height();
	if (lineModel) {
		// the right axis shows the same pixels as the left one
		const QwtScaleMap left = p->canvasMap(QwtAxis::YLeft);
		const QwtScaleMap right = p->canvasMap(QwtAxis::YRight);
		const double rA = right.invTransform(static_cast<int>(left.transform(yA)));
		const double rB = right.invTransform(static_cast<int>(left.transform(yB)));
		setRange(model, AbstractChartModel::AxisYRight, rA, rB);
	}
	setRange(model, AbstractChartModel::AxisYLeft, yA, yB);
	model->setAxisData(false, AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisAutoScale);
	model->setAxisData(false, AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisAutoScale);
	if (lineModel)
		model->setAxisData(false, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisAutoScale);
	p->setAutoReplot(autoReplot);
	chart->allowUpdateAndReplot();
}


void PlotZoomer::showWhole() {
	QwtPlot * p = plot();
	Chart * chart = dynamic_cast<Chart *>(p);
	AbstractCartesianChartModel * model = cartesianModel(p);
	if (model == nullptr) {
		if (p != nullptr)
			QwtPlotZoomer::rescale();
		return;
	}
	const bool lineModel = dynamic_cast<AbstractLineSeriesModel *>(model) != nullptr;
	const bool autoReplot = p->autoReplot();
	chart->prohibitUpdate();
	p->setAutoReplot(false);
	for (int axis = AbstractChartModel::AxisX; axis <= AbstractChartModel::AxisYRight; ++axis) {
		if (axis == AbstractChartModel::AxisYRight && !lineModel)
			continue;
		// off and on again, so that the model reports the switch also when it was on
		const AbstractChartModel::AxisPosition pos = static_cast<AbstractChartModel::AxisPosition>(axis);
		model->setAxisData(false, pos, AbstractCartesianChartModel::AxisAutoScale);
		model->setAxisData(true, pos, AbstractCartesianChartModel::AxisAutoScale);
	}
	p->setAutoReplot(autoReplot);
	// drawn once more with the ranges of the data: trackers show the values drawn now
	chart->allowUpdateAndReplot();
}


QSizeF PlotZoomer::minZoomSize() const {
	QSizeF size = QwtPlotZoomer::minZoomSize();
	const AbstractCartesianChartModel * model = cartesianModel(const_cast<QwtPlot *>(plot()));
	if (model != nullptr
		&& model->axisData(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisLogarithmic).toBool())
	{
		// zooming into small decades of a logarithmic axis
		size.setHeight(1e-50);
	}
	return size;
}

} // namespace CHL
