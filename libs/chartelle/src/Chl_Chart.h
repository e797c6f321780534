#ifndef Chl_ChartH
#define Chl_ChartH

#include <functional>
#include <memory>
#include <vector>

#include <QFlags>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <KOR_Time.h>
#include <KOR_Unit.h>

#include "Chl_AbstractChartModel.h"
#include "Chl_ChartAxis.h"

class QPainter;
class QwtPlotGrid;
class QwtPlotLegendItem;
class QwtPlotMarker;
class QwtScaleWidget;

namespace RESFILE {
class ConstructionLines2D;
}

namespace CHL {

class AbstractChartModel;
class ChartFormatSelectionDialog;
class ChartSeries;
class CurveTracker;
class Legend;
class PlotMarker;
class PlotPanner;
class PlotRescaler;
class PlotScaleItem;
class PlotZoomer;

/*! The chart widget: a plot that shows one chart model.

	The chart observes one model (setModel()) and mirrors it into plot items: one series object
	per model series, one plot marker per model marker, four axes, a grid, a legend (outside
	or inside the canvas), the scale items drawn inside the canvas on request, and the canvas
	tools (zoomer, panner, curve tracker, rescaler, legend mover). It reads every property by
	its role number and follows the model's notifications; it never changes the model's data.
	Line series draw straight from the arrays of a content model: the model announces every
	change of them, and the chart locks a series while its arrays are exchanged. When the model
	is destroyed the chart deletes its series at once, so that nothing is drawn from released
	arrays; its markers (copies of the model's) stay.

	Update suppression: prohibitUpdate() and allowUpdate() count nested suppressions; while the
	count is above 0 replot() draws nothing. Bracket a burst of changes with prohibitUpdate()
	and allowUpdateAndReplot() to draw once at its end. The plot's own automatic replot is off.
	\code
	chart->prohibitUpdate();
	... many changes of the model ...
	chart->allowUpdateAndReplot();	// draws once
	\endcode
*/
class Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget * parent = nullptr);
	~Chart() override;

	/*! Binds 'model' (null for none; not owned) and rebuilds the view from it. */
	void setModel(AbstractChartModel * model);
	/*! The model shown, null for none; not owned. */
	AbstractChartModel * model() { return m_model; }
	const AbstractChartModel * model() const { return m_model; }

	/*! Must not be called: reports a programming error and does nothing. */
	void clear();

	/*! The series object at 'index'; null for an index not below the number of series. */
	const ChartSeries * seriesAt(unsigned int index) const;
	/*! The model series index of the series that draws 'item'; -1 for none. */
	int seriesIndexOf(const QwtPlotItem * item) const;

	/*! The handle of an axis; null for a value outside ChartAxis::AxisType. */
	ChartAxis * axis(ChartAxis::AxisType type);
	const ChartAxis * axis(ChartAxis::AxisType type) const;

	// *** Time frame: state that programs showing time series keep with the chart ***

	/*! Copies the time points (seconds after 'startTime'); a list that is not empty makes its
		last point the current one (an empty list keeps the current index).
	*/
	void setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startTime);
	unsigned int nTimePoints() const { return static_cast<unsigned int>(m_timePoints.size()); }
	unsigned int currentTimeIndex() const { return m_currentTimeIdx; }
	/*! Sets the index without checks. */
	void setCurrentTimeIndex(unsigned int index) { m_currentTimeIdx = index; }
	KOR::Time startDate() const { return m_startTime; }
	/*! The start advanced by the last time point; there must be one. */
	KOR::Time endDate() const;
	/*! The start advanced by the current time point; the current index must lie in the list. */
	KOR::Time currentDate() const;

	// *** Style files ***

	/*! Writes the formatting of a line or colour-grid chart's model as a style file (root
		"PlotwiseStyle", one "ChartModel" with chartType "2D" or "3D"), all or nothing. False
		when the file cannot be written, and (nothing written) for a chart without model or
		with a model of another kind.
	*/
	bool saveChartStyle(const QString & fileName) const;
	/*! Reads a style file, lets the user choose the groups of settings in the format selection
		dialog and copies them onto the chart's model. Errors are logged and shown in a critical
		box; what was copied before an error stays. Without a model nothing happens.
	*/
	void applyChartStyle(const QString & fileName);
	/*! The model a style file describes: a line model for chartType "2D", a colour-grid model
		for any other type, having read the "ChartModel" element. Null when the file has no root
		element or the root no "ChartModel". Throws KOR::Exception with the function id
		'functionId' for a file that cannot be read or parsed ("Error in line %1 of chart style
		file '%2':\n%3"), another root ("Expected PlotwiseStyle as root node in XML file."), a
		missing chartType ("Expected 'chartType' attribute in ChartModel tag.") and a failure
		of the model's reader.
	*/
	static std::unique_ptr<AbstractChartModel> readChartStyle(const QString & fileName, const char * functionId);
	/*! The format selection dialog of the style applications; null before the first one. */
	ChartFormatSelectionDialog * formatSelectionDialog() const { return m_formatSelectionDialog; }

	// *** Building from the model ***

	/*! Rebuilds series, axes, chart properties and markers from the model. */
	void resetView();
	/*! Builds the line series of model series 'index' and inserts it there; false for a model
		that is no line model and for undefined axis units.
	*/
	bool insertLineSeriesFromModel(int index);
	/*! Builds the one colour-grid series of a colour-grid model and shows the value axis with
		its colour bar; false (with an error message) for an undefined x, y or value unit and
		(silently) for a series count other than 1. Data the series refuses are reported and
		leave the series without data.
	*/
	bool insertColorGridSeriesFromModel();
	/*! Builds the one bar series of a bar model; false for an undefined y unit or a series
		count other than 1.
	*/
	bool insertBarSeriesFromModel();
	/*! Builds the one vector-field series of a vector-field model, as colour grids. */
	bool insertVectorFieldSeriesFromModel();
	/*! Deletes the series object at 'index' (below the number of series). */
	bool removeSeries(unsigned int index);
	/*! Builds the plot marker of model marker 'index' and inserts it there; false without a
		cartesian model.
	*/
	bool insertMarkerFromModel(unsigned int index);
	/*! Deletes the plot marker at 'index' (below the number of markers). */
	bool removeMarker(unsigned int index);
	/*! The fixed frame, palette, margins and tick lengths. */
	void configureChartFormat();
	/*! Axis scales outside the canvas, or inside it (chart role AxisScalesInside). */
	void updateInternalAxisConfiguration();

	// *** Export states, rendering, construction lines ***

	/*! The look of a bitmap export: an inside legend is shown only with 'showLegend' (and when
		the model shows a legend). Undo with resetAfterBitmapExport().
	*/
	void prepareForBitmapExport(bool showLegend);
	void resetAfterBitmapExport();
	/*! The look of a vector export: pens of grid, scales and inside legend frame 0.5 wide, a
		white background, the inside legend only with 'showLegend', and line curves drawn
		through their data-reduction fitters with 'dataReduction'. Undo with
		resetAfterVectorExport(), which restores the on-screen look from the model.
	*/
	void prepareForVectorExport(bool showLegend, bool dataReduction);
	void resetAfterVectorExport();
	/*! The minimum extent of the left y axis scale. */
	void setYAxisWidth(int width);
	/*! The minimum extent of the bottom x axis scale. */
	void setXAxisHeight(int height);
	/*! Draws the chart in its current size at 'position' of 'painter', in the look of a vector
		export; with 'upright' false turned by a quarter turn (laid out with width and height
		exchanged, rotated by -90 degrees about 'position').
	*/
	void render(QPainter * painter, const QPointF & position, bool upright,
				QwtPlotRenderer::LayoutFlag layoutFlag,
				QFlags<QwtPlotRenderer::DiscardFlag> discardFlags);
	/*! Copies the chart as shown to the clipboard and says so in a message box. */
	void copyToClipboardAsPixmap();
	/*! A vertical line at 'x' across the plot, taking part in automatic scaling. */
	void addVerticalConstructionLine(double x, const QPen & pen);
	void removeVerticalConstructionLines();
	/*! Rebuilds the vertical construction lines of a line chart from the model (chart roles
		ConstructionLinesVisible and ConstructionLinesPen); lines added with the boundary flag
		are drawn 2 pixels wider. Does not replot.
	*/
	void updateConstructionLines();

	// *** Coordinate texts of the client ***

	/*! The texts that zoomer and curve tracker show under the mouse, given by the client (see
		PlotPickerText::m_xText and m_gridText); an empty function restores the chart's own.
		They stay through model changes.
	*/
	void setTrackerTexts(const std::function<QString(double x)> & xText,
						 const std::function<QString(double x, double y)> & gridText);
	/*! What the curve tracker shows of each curve at the mouse's x position, and its title,
		given by the client (see CurveTracker::m_curveValue and m_titleText); empty functions
		restore the values between samples and the coordinates. They stay through model changes.
	*/
	void setCurveTrackerValues(const std::function<double(int series, double x, QString & text)> & value,
							   const std::function<QString(double x)> & title);
	/*! The texts of the units in these texts, given by the client (see
		PlotPickerText::m_unitText); an empty function restores the names of the unit table.
		It stays through model changes and through setTrackerTexts().
	*/
	void setTrackerUnitTexts(const std::function<QString(AbstractChartModel::AxisPosition axis,
														 const QString & unitName)> & unitText);

	// *** Zoom ***

	/*! Zooming with the mouse wheel, about the mouse position; off at construction. */
	void setWheelZoomEnabled(bool enabled);
	/*! True while the chart shows a zoomed part (a rectangle or wheel step of the zoomer, or
		a range given to zoomTo()); false for the whole chart. A zoom stays through changes of
		the model that keep its axis ranges (new values, another series over the same range).
	*/
	bool isZoomed() const;
	/*! Zooms to 'range' (x left to right, left y top to bottom) as one step from the whole
		chart, as a zoom rectangle does; the zoom steps before are forgotten.
	*/
	void zoomTo(const QRectF & range);
	/*! The range zoomed to (the model's x and left y ranges); empty for the whole chart. */
	QRectF zoomedRange() const;
	/*! The panner has moved the view to the model's ranges: that counts as the current zoom
		step (from the whole chart, a step of its own).
	*/
	void notePan();
	/*! The x and left y ranges of the data, as far as the items that take part in automatic
		scaling reach (every cell of a colour grid, every sample of a curve on those axes);
		empty without such items.
	*/
	QRectF dataRange() const;
	/*! The ranges the x and left y axes are to show: the model's range of an axis that does
		not scale automatically, the data's range (dataRange()) of one that does. Proportional
		axes show it whole, with room to spare on one axis.
	*/
	QRectF rangeToShow() const;

	// *** Access for tests and dialogs ***

	/*! The number of series objects. */
	int seriesCount() const { return m_series.size(); }
	/*! The plot markers, in model marker order. */
	const QList<PlotMarker *> & plotMarkers() const { return m_markers; }
	/*! The vertical construction lines. */
	const QList<QwtPlotMarker *> & verticalConstructionLines() const { return m_verticalConstructionLines; }
	const QwtPlotGrid * grid() const { return m_grid; }
	/*! The legend outside the canvas, null while none is shown. */
	const Legend * outerLegend() const { return m_legend; }
	/*! The legend inside the canvas, null while none is shown. */
	const QwtPlotLegendItem * legendItem() const { return m_legendItem; }
	const PlotZoomer * zoomer() const { return m_zoomer; }
	const CurveTracker * curveTracker() const { return m_curveTracker; }
	const PlotRescaler * rescaler() const { return m_rescaler; }
	/*! The line at the current time, null while none is shown. */
	const QwtPlotMarker * currentTimeMarker() const { return m_currentTimeMarker; }
	/*! The scale item of one alignment (QwtScaleDraw::Alignment). */
	const PlotScaleItem * scaleItem(int alignment) const;

Q_SIGNALS:
	/*! The zoomer has zoomed in or out (also back to the whole chart). */
	void zoomChanged();

public Q_SLOTS:
	/*! Back to the whole chart: the zoom steps are forgotten and the axes follow the data
		(also when the chart is not zoomed: the axes then scale anew).
	*/
	void resetZoom();
	/*! Replots, unless updates are suppressed. */
	void replot() override;
	/*! One more level of update suppression. */
	void prohibitUpdate();
	/*! One level of update suppression less; must follow a prohibitUpdate(). */
	void allowUpdate();
	/*! allowUpdate(), then replot(): draws when the last suppression ends. */
	void allowUpdateAndReplot();

	/*! Applies chart role 'role' of the model. */
	void onChartChanged(int role);
	/*! Applies axis role 'role' of model axis position 'axisPosition'. */
	void onAxisChanged(int axisPosition, int role);
	/*! Applies series role 'role' to the series 'start' to 'end'. */
	void onSeriesViewChanged(int start, int end, int role);
	void onSeriesInserted(int start, int end);
	void onSeriesAboutToBeRemoved(int start, int end);
	/*! Locks the series 'start' to 'end' (not connected to the model). */
	void onSeriesAboutToBeChanged(int start, int end);
	/*! Unlocks the series 'start' to 'end', hands them their data again and replots. */
	void onSeriesChanged(int start, int end);
	/*! Applies marker role 'role' to the markers 'start' to 'end'. */
	void onMarkerDataChanged(unsigned int start, unsigned int end, int role);
	void onMarkerInserted(unsigned int start, unsigned int end);
	void onMarkerAboutToBeRemoved(unsigned int start, unsigned int end);
	void onMarkerChanged(unsigned int start, unsigned int end);
	/*! The model is being destroyed: forgets it and deletes the series that draw from it. */
	void onModelAboutToBeDeleted();
	/*! Locks every series. */
	void onModelAboutToBeReset();
	/*! Deletes series and markers and rebuilds the view. */
	void onSeriesModelReset();

protected:
	/*! The model shown; not owned. */
	AbstractChartModel *	m_model = nullptr;
	/*! Depth of update suppression. */
	int						m_noUpdateCounter = 0;
	/*! The series objects in model series order; owned. */
	QList<ChartSeries *>	m_series;
	/*! One plot marker per model marker; attached to the plot. */
	QList<PlotMarker *>		m_markers;

	ChartAxis				m_axisYLeft;
	ChartAxis				m_axisYRight;
	ChartAxis				m_axisXTop;
	ChartAxis				m_axisXBottom;

	/*! Start of the time frame. */
	KOR::Time				m_startTime;
	/*! Index of the current time point. */
	unsigned int			m_currentTimeIdx;
	/*! Time points in seconds after m_startTime. */
	std::vector<double>		m_timePoints;

	/*! Scale items drawn inside the canvas on request; attached to the plot. */
	PlotScaleItem *			m_scaleItemTop = nullptr;
	PlotScaleItem *			m_scaleItemBottom = nullptr;
	PlotScaleItem *			m_scaleItemRight = nullptr;
	PlotScaleItem *			m_scaleItemLeft = nullptr;
	QwtPlotGrid *			m_grid = nullptr;
	/*! The legend outside the canvas; a child of the plot. */
	Legend *				m_legend = nullptr;
	/*! The legend inside the canvas; attached to the plot. */
	QwtPlotLegendItem *		m_legendItem = nullptr;
	/*! Carries the colour bar of colour-grid and vector-field charts. */
	QwtScaleWidget *		m_rightAxisWidget = nullptr;
	PlotZoomer *			m_zoomer = nullptr;
	PlotPanner *			m_panner = nullptr;
	CurveTracker *			m_curveTracker = nullptr;
	/*! The line at the current time while shown; attached to the plot. */
	QwtPlotMarker *			m_currentTimeMarker = nullptr;
	PlotRescaler *			m_rescaler = nullptr;
	/*! Vertical construction lines of line charts; attached to the plot. */
	QList<QwtPlotMarker *>	m_verticalConstructionLines;
	/*! Created with the first style application and kept, so that the choice persists. */
	ChartFormatSelectionDialog *	m_formatSelectionDialog = nullptr;

private:
	/*! The axis handle of a model axis position; null for another value. */
	ChartAxis * axisOfPosition(int axisPosition);
	/*! Deletes every series object and every plot marker. */
	void deleteSeriesAndMarkers();
	/*! Connects or disconnects the model's signals. */
	void connectModel(bool connect);
	/*! Legend position role: rebuilds outer legend or legend item. */
	void updateLegendPosition();
	/*! Legend alignment role. */
	void updateLegendAlignment();
	/*! Roles ShowCurrentTimePosition and CurrentTimePosition. */
	void updateCurrentTimeMarker(int role);
	/*! The axis range roles of a position. */
	void updateAxisRange(int axisPosition, ChartAxis * axis);
	/*! Applies one series role to a line series. */
	bool applyLineSeriesRole(int index, int role);
	/*! Applies one series role to the bar series. */
	void applyBarSeriesRole(int role);
	/*! Applies one series role to the colour-grid series. */
	void applyColorGridSeriesRole(int role);
	/*! Applies one series role to the vector-field series. */
	void applyVectorFieldSeriesRole(int role);
	/*! The value range of a field chart: right axis scale, colour bar and the plot item's
		colour map made from 'map'.
	*/
	void applyFieldColors(const QVariant & map, const QVariant & range, bool interpolated);
	/*! The construction lines of a field chart's plot item: a copy of 'lines' with the
		model's pen, or none (and no pen) while hidden or without lines.
	*/
	template <typename PlotItem>
	void showConstructionLines(PlotItem & item, const RESFILE::ConstructionLines2D * lines, bool visible) const;
	/*! The right axis widget's border distances set to its own hints. */
	void updateRightAxisBorderDist();
	/*! Axis role AxisProportional of x or left y: keeps the two axes at equal scales. */
	void updateProportionalAxes(int axisPosition);
	/*! The units of x, left y and value axis of a field chart. */
	struct FieldUnits {
		KOR::Unit	x;
		KOR::Unit	y;
		KOR::Unit	value;
	};
	/*! Reads the units of a field chart; false (and an error message naming 'modelName')
		when one is undefined.
	*/
	bool fieldUnits(const AbstractChartModel * model, const char * modelName, const char * funcId,
					FieldUnits & units) const;
	/*! Shows the value axis with its colour bar, sets the units of the zoomer's texts and
		appends the series.
	*/
	void finishFieldSeries(ChartSeries * series, const FieldUnits & units);
	/*! The pen widths of grid, scales and inside legend frame. */
	void setExportPenWidths(double scaleWidth);
	/*! Switches the data reduction of every line series. */
	void setLineSeriesFitted(bool fitted);
	/*! The chart type of the model; 0 without model. */
	int chartType() const;
};

} // namespace CHL

#endif // Chl_ChartH
