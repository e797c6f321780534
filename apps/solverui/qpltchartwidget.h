#ifndef QPLTChartWidgetH
#define QPLTChartWidgetH

#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "qpltchartaxis.h"
#include "qpltabstractchartseries.h"

class QAction;
class QDomDocument;
class QDomElement;

/*! The small chart widget of the graphical solver: up to four axes (primary and secondary x
	at the bottom and top, primary and secondary y on the left and right), a dotted grid, any
	number of series clipped to the plot area, the axis titles and a zoom indicator.

	The expensive part (axis scaling, tick marks and labels, grid, series, plot frame) is painted
	into a cached picture whenever the chart changes (updateChart()); paintEvent() copies that
	picture and adds the titles, the frame and the zoom indicator. The left mouse button zooms,
	the middle button pans, the right button opens a context menu. The widget owns its axes and
	the series added to it. Adding, taking and removing series do not refresh: the owner calls
	updateChart() afterwards.

	The whole set-up (not the data) is available as an XML text, the property chartSettings.
*/
class QPLTChartWidget : public QWidget {
	Q_OBJECT
	Q_PROPERTY(QFont tickLabelFont READ tickLabelFont WRITE setTickLabelFont)
	Q_PROPERTY(bool x2AxisVisible READ x2AxisVisible WRITE setX2AxisVisible)
	Q_PROPERTY(bool y2AxisVisible READ y2AxisVisible WRITE setY2AxisVisible)
	Q_PROPERTY(int marginTop READ marginTop WRITE setMarginTop)
	Q_PROPERTY(int marginBottom READ marginBottom WRITE setMarginBottom)
	Q_PROPERTY(int marginLeft READ marginLeft WRITE setMarginLeft)
	Q_PROPERTY(int marginRight READ marginRight WRITE setMarginRight)
	Q_PROPERTY(ZoomOption zoomOption READ zoomOption WRITE setZoomOption)
	Q_PROPERTY(QString chartSettings READ chartSettings WRITE setChartSettings)
public:
	/*! What a left-button drag zooms. */
	enum ZoomOption : int {
		NoZoom = 0,
		HorizontalZoom = 1,
		VerticalZoom = 2,
		BidirectionalZoom = 3
	};
	/*! The side at which drawAxis() draws an axis. */
	enum AxisLocation {
		TopAxis = 0,
		BottomAxis = 1,
		LeftAxis = 2,
		RightAxis = 3
	};

	explicit QPLTChartWidget(QWidget * parent = nullptr, Qt::WindowFlags flags = {});

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

	QPLTChartAxis * x1Axis() const { return m_x1Axis; }
	QPLTChartAxis * x2Axis() const { return m_x2Axis; }
	QPLTChartAxis * y1Axis() const { return m_y1Axis; }
	QPLTChartAxis * y2Axis() const { return m_y2Axis; }

	const QFont & tickLabelFont() const { return m_tickLabelFont; }
	bool x2AxisVisible() const { return m_x2AxisVisible; }
	bool y2AxisVisible() const { return m_y2AxisVisible; }
	int marginTop() const { return m_marginTop; }
	int marginBottom() const { return m_marginBottom; }
	int marginLeft() const { return m_marginLeft; }
	int marginRight() const { return m_marginRight; }
	ZoomOption zoomOption() const { return m_zoomOption; }

	/*! The setters store the value and refresh the chart. */
	void setTickLabelFont(const QFont & font);
	void setMarginTop(int margin);
	void setMarginBottom(int margin);
	void setMarginLeft(int margin);
	void setMarginRight(int margin);
	/*! Showing the secondary x axis raises the top margin to the bottom margin. */
	void setX2AxisVisible(bool visible);
	/*! Showing the secondary y axis raises the right margin to the left margin. */
	void setY2AxisVisible(bool visible);
	/*! Stores the option; no refresh. */
	void setZoomOption(ZoomOption option);

	// *** Geometry of the last refresh, widget pixels ***

	double tickLabelHeight() const { return m_tickLabelHeight; }
	double tickLabelWidth() const { return m_tickLabelWidth; }
	double tickLabelSpacing() const { return m_tickLabelSpacing; }
	double pictureTop() const { return m_pictureTop; }
	double plotTop() const { return m_plotTop; }
	double plotBottom() const { return m_plotBottom; }
	double pictureBottom() const { return m_pictureBottom; }
	double pictureLeft() const { return m_pictureLeft; }
	double plotLeft() const { return m_plotLeft; }
	double plotRight() const { return m_plotRight; }
	double pictureRight() const { return m_pictureRight; }
	/*! The cached picture; null while the chart is not drawable. */
	const QPixmap & chartPixmap() const { return m_chartPixmap; }

	// *** Series ***

	/*! The series with that id, or null. */
	QPLTAbstractChartSeries * series(int id) const;
	/*! Ids of the series drawn against each axis. */
	const QList<int> & x1SeriesIds() const { return m_x1SeriesIds; }
	const QList<int> & x2SeriesIds() const { return m_x2SeriesIds; }
	const QList<int> & y1SeriesIds() const { return m_y1SeriesIds; }
	const QList<int> & y2SeriesIds() const { return m_y2SeriesIds; }
	/*! Takes ownership; returns the id under which the series is stored (its own id, or one
		above the largest stored id when that is taken).
	*/
	int addSeries(QPLTAbstractChartSeries * series);
	/*! Removes the series and hands it to the caller; null when the id is not stored. */
	QPLTAbstractChartSeries * takeSeries(int id);
	/*! Removes and deletes the series, if any. */
	void removeSeries(int id);
	/*! Deletes all series. */
	void clear();

	/*! Data range (min, max) over the series listed in 'ids' (0 .. 1 without any). */
	void getDataMinMax(const QList<int> & ids, double & min, double & max, bool xValues) const;
	/*! Tick label sizes, effective margins, all geometry fields; scales the y axes. */
	void recalculateGeometry();
	/*! Rebuilds the cached picture (only while visible) and schedules a repaint. */
	void updateChartPixmap();
	/*! Paints the cached picture (when 'drawPicture'), the axis titles and the zoom indicator
		in widget coordinates.
	*/
	void drawAll(QPainter * painter, bool drawPicture);
	/*! Tick marks and labels of one axis, painter in plot coordinates. */
	void drawAxis(QPainter * painter, QSizeF plotSize, QPLTChartAxis * axis, AxisLocation location);
	/*! Dotted grid lines of the two primary axes, painter in plot coordinates. */
	void drawGrid(QPainter * painter, QSizeF plotSize);

	/*! Shifts all four axis ranges by a pixel distance; one refresh. */
	void panChart(QPoint delta);
	/*! Schedules the repaint of the zoom indicator's pixels. */
	void updateZoomIndicator();

	/*! The chart as an image of the widget's size (format RGB32): the background, the cached
		picture, the axis titles and a zoom indicator in progress; no frames.
	*/
	QImage chartImage();
	/*! Saves chartImage() all-or-nothing under 'fileName', in the format of its suffix.
		Returns whether the file was written.
	*/
	bool saveChartImage(const QString & fileName);

	// *** Chart document ***

	/*! Appends the element "QPLTChart" to 'parent'. */
	void write(QDomDocument & doc, QDomElement & parent) const;
	/*! Reads a "QPLTChartDocument" element; anything else changes nothing. Series of the
		document are added to those present.
	*/
	void read(const QDomElement & root);
	/*! The chart document as XML text, indented by one blank per level. */
	QString chartSettings() const;
	/*! Reads a chart document; a text that is not XML changes nothing. */
	void setChartSettings(const QString & text);

public slots:
	/*! Geometry and cached picture anew (nothing while updates are suspended). */
	void updateChart();
	/*! Asks for a file name and saves the chart as an image; a failure is shown. */
	void exportChartAsPicture();
	/*! Moves the sending series' id to the lists of its current axes and refreshes. */
	void seriesAxisChanged();

protected:
	void mousePressEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;
	void contextMenuEvent(QContextMenuEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	/*! Scales the y axes (or, with 'xAxes', the x axes) over the data of their series. */
	/*! How far (pixels) the x tick labels of the last scaling reach left of the plot area and
		right of it, for a plot of that width.
	*/
	void xLabelOverhang(const QFontMetricsF & metrics, double plotWidth, double & left, double & right) const;
	void scaleAxes(bool xAxes, const QFontMetricsF & metrics);
	/*! Appends the id to one x and one y list by the series' axes. */
	void sortIntoAxisLists(QPLTAbstractChartSeries * series);
	/*! Removes every occurrence of the id from the four lists. */
	void removeFromAxisLists(int id);
	/*! The plot rectangle in widget pixels. */
	QRectF plotRect() const;

	QPLTChartAxis *		m_x1Axis = nullptr;
	QPLTChartAxis *		m_x2Axis = nullptr;
	QPLTChartAxis *		m_y1Axis = nullptr;
	QPLTChartAxis *		m_y2Axis = nullptr;
	bool				m_x2AxisVisible = false;
	bool				m_y2AxisVisible = false;
	QPixmap				m_chartPixmap;
	QMap<int, QPLTAbstractChartSeries *>	m_series;
	QList<int>			m_x1SeriesIds;
	QList<int>			m_x2SeriesIds;
	QList<int>			m_y1SeriesIds;
	QList<int>			m_y2SeriesIds;
	QFont				m_tickLabelFont;
	int					m_marginTop = 30;
	int					m_marginBottom = 50;
	int					m_marginLeft = 50;
	int					m_marginRight = 50;
	ZoomOption			m_zoomOption = BidirectionalZoom;
	QRect				m_zoomRect;
	bool				m_zooming = false;
	QPoint				m_lastPanPos;
	bool				m_panning = false;
	QAction *			m_editChartAction = nullptr;
	QAction *			m_editSeriesAction = nullptr;
	QAction *			m_exportAction = nullptr;
	bool				m_updateEnabled = false;
	double				m_tickLabelHeight = 0;
	double				m_tickLabelWidth = 0;
	double				m_tickLabelSpacing = 0;
	double				m_pictureTop = 0;
	double				m_plotTop = 0;
	double				m_plotBottom = 0;
	double				m_pictureBottom = 0;
	double				m_pictureLeft = 0;
	double				m_plotLeft = 0;
	double				m_plotRight = 0;
	double				m_pictureRight = 0;
	/*! Pixels by which the cached picture reaches left of m_pictureLeft (for x tick labels). */
	int					m_pictureExtraLeft = 0;
};

Q_DECLARE_METATYPE(QPLTChartWidget::ZoomOption)

#endif // QPLTChartWidgetH
