#ifndef Chl_PlotTrackerH
#define Chl_PlotTrackerH

#include <QBrush>
#include <QFont>
#include <QLayoutItem>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QVariant>

#include <qwt_picker.h>
#include <qwt_text.h>

class QwtDynGridLayout;
class QwtPlot;
class QwtPlotItem;

namespace CHL {

/*! A mouse tracker over a plot canvas that shows a box of rows next to the mouse: a title line,
	then one row per plot item, each an icon beside a text.

	The tracker never selects anything: it has no state machine and its tracker is always on.
	With the vertical-line or horizontal-line rubber band, a line through the mouse position
	across the whole canvas follows the mouse as well (drawn with the rubber band pen). The box
	is drawn with border pen, corner radius and background brush, its rows laid out in a
	QwtDynGridLayout (at most maxColumns() columns); it sits above and right of the mouse like
	Qwt's tracker text and is moved so that it stays inside the canvas. A box that would be wider
	than the canvas keeps to its width: the title is broken into lines at its blanks, and a text
	line still too wide (a row, a word of the title) is cut with "…".

	Subclasses supply the title (title()), choose and fill the rows (updateLayoutItems(), with
	trackerDataAt() for the content of one row) and may hide the box (isBoxVisible()). The
	rows are computed from the plot's current items once per tracker position; after a change
	of the items' data at the same position call invalidateRows() (the chart does so at every
	replot).
*/
class PlotTracker : public QwtPicker {
	Q_OBJECT
public:
	/*! One row of the box: a plot item with its row data, a QwtGraphic icon (optional) and a
		QwtText, drawn side by side.
	*/
	class LayoutItem : public QLayoutItem {
	public:
		/*! A row of 'tracker' (not null; its tracker font sizes the text). */
		explicit LayoutItem(const PlotTracker * tracker);
		~LayoutItem() override;

		void setPlotItem(const QwtPlotItem * item) { m_plotItem = item; }
		const QwtPlotItem * plotItem() const { return m_plotItem; }

		/*! The content: a QwtGraphic (optional), then a QwtText. */
		void setData(const QList<QVariant> & data) { m_data = data; }
		const QList<QVariant> & data() const { return m_data; }

		/*! The text of the row; empty when the data hold none. */
		QwtText text() const;

		/*! Draws icon and text into 'rect', the text left of centre, vertically centred. */
		void draw(QPainter * painter, const QRect & rect) const;

		Qt::Orientations expandingDirections() const override;
		QRect geometry() const override;
		void setGeometry(const QRect & rect) override;
		bool isEmpty() const override;
		QSize maximumSize() const override;
		QSize minimumSize() const override;
		QSize sizeHint() const override;

	private:
		QSize iconSize() const;

		const PlotTracker *		m_tracker;
		const QwtPlotItem *		m_plotItem = nullptr;
		QList<QVariant>			m_data;
		QRect					m_geometry;
	};

	/*! The tracker on 'canvas' (a plot canvas): always-on tracker, no rubber band, navy border,
		radius 0, white background, one column, the tracker's font as title font.
	*/
	explicit PlotTracker(QWidget * canvas);
	~PlotTracker() override;

	/*! The plot whose canvas the tracker observes; null for another widget. */
	QwtPlot * plot();
	const QwtPlot * plot() const;

	void setBorderPen(const QPen & pen) { m_borderPen = pen; }
	QPen borderPen() const { return m_borderPen; }
	void setBorderRadius(double radius) { m_borderRadius = radius; }
	double borderRadius() const { return m_borderRadius; }
	void setBackgroundBrush(const QBrush & brush) { m_backgroundBrush = brush; }
	QBrush backgroundBrush() const { return m_backgroundBrush; }
	/*! The maximum number of row columns (0: no limit). */
	void setMaxColumns(unsigned int columns);
	unsigned int maxColumns() const;
	void setTitleFont(const QFont & font) { m_titleFont = font; }
	QFont titleFont() const { return m_titleFont; }

	/*! The title line of the box; empty here. */
	virtual QwtText title() const;
	/*! title() as the box shows it: kept to textWidth(), its lines broken at their blanks and
		cut with "…" where still too wide.
	*/
	QwtText shownTitle() const;
	/*! The content of the row of 'item' at 'pos' (plot coordinates of the item's axes); the
		item's own row data when it is a CHL::TrackerItem, else empty.
	*/
	virtual QList<QVariant> trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const;
	/*! Fills 'layout' with the rows for the canvas position 'pos'; here one row per plot item
		that implements CHL::TrackerItem and has data there, in item order.
	*/
	virtual void updateLayoutItems(const QPoint & pos, QwtDynGridLayout * layout) const;

	/*! The box's rectangle on the canvas for the current tracker position, empty when no box
		is shown; the rows are computed when the position changed or invalidateRows() was called.
	*/
	QRect boxRect() const;
	/*! Computes the rows anew at the next display, and updates the display now. */
	void invalidateRows();
	/*! The rows of the last computation (for tests and subclasses). */
	const QwtDynGridLayout * rowLayout() const { return m_layout; }
	/*! The line through the tracker position drawn for the rubber band; empty for none. */
	QRect lineRect() const;

protected:
	/*! False hides the box (the rubber band line is still drawn); true here. */
	virtual bool isBoxVisible() const;
	/*! The most rows that updateLayoutItems() may place: as many as fit into the canvas while
		the box is computed again because it was too high, else no limit (a large number).
	*/
	int rowLimit() const { return m_rowLimit; }
	/*! The widest the texts of the box may be, in pixels: the canvas width less the box's
		margins while the box is computed again because it was too wide, else no limit (a large
		number).
	*/
	int textWidth() const { return m_textWidth; }

	/*! The union of box and line. */
	QRect trackerRect(const QFont & font) const override;
	QRegion trackerMask() const override;
	/*! Draws the rubber band line and the box. */
	void drawTracker(QPainter * painter) const override;
	/*! Draws the line of the rubber band through the tracker position. */
	void drawTrackerLine(QPainter * painter) const;
	/*! Draws the box at 'rect' with the title and the current rows. */
	void drawBox(QPainter * painter, const QRect & rect) const;

	/*! Row 'k' of 'layout' for filling; added when the layout holds fewer rows. */
	LayoutItem * rowAt(QwtDynGridLayout * layout, int k) const;
	/*! Deletes the rows from 'k' on, so that 'k' rows remain, and lays them out. */
	static void keepRows(QwtDynGridLayout * layout, int k);

private:
	/*! The size of the box content (title and rows) as last laid out. */
	QSize contentSize(const QwtText & title) const;
	/*! Cuts the text of every row to textWidth() (less its icon) and lays the rows out again. */
	void fitRows() const;

	/*! Filled anew at every computation; owned. */
	QwtDynGridLayout *	m_layout;
	QPen				m_borderPen;
	double				m_borderRadius = 0;
	QBrush				m_backgroundBrush;
	QFont				m_titleFont;
	/*! The box computed last, for the position m_boxPosition, while m_boxValid. */
	mutable QRect		m_box;
	mutable QPoint		m_boxPosition;
	mutable bool		m_boxValid = false;
	mutable int			m_rowLimit;
	mutable int			m_textWidth;
};

} // namespace CHL

#endif // Chl_PlotTrackerH
