#ifndef PlotwiseColorMapViewH
#define PlotwiseColorMapViewH

#include <string>
#include <vector>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

class QwtPlotMarker;

namespace CHL {
class Chart;
}

class PlotwiseColorGridModel;
class PlotwiseOutputFile;
class PlotwiseZoomButton;

/*! The colour map of a field at one output time: a 2D field over its two grid directions, a 3D
	field as a slice through one layer of grid cells (chosen by the direction across the slice
	and its index), with the construction lines of the x-y plane. A time slider chooses the
	time; the colour range follows the values shown, or on request the extremes over all times.

	A chart model prepared by the session (colour map, titles, axes) is applied to the chart of
	its file. A click on a cell (a press and release of the left button without dragging, which
	would zoom) chooses that cell (cellClicked()); the chosen cell is marked with a cross.
*/
class PlotwiseColorMapView : public QWidget {
	Q_OBJECT
public:
	/*! The most grid cells a colour map shows (a field of 2000 x 2000 cells). */
	static const unsigned int MAX_CELLS = 4000000;

	explicit PlotwiseColorMapView(QWidget * parent = nullptr);
	~PlotwiseColorMapView() override;

	/*! Shows 'file' (not owned; null or a file of another kind for none) at time point
		'timeIndex'. 'chartModel' (XML text of a "ChartModel" element, may be empty) formats the
		chart.
	*/
	void setFile(PlotwiseOutputFile * file, unsigned int timeIndex, const std::string & chartModel);
	PlotwiseOutputFile * file() const { return m_file; }

	void setTimeIndex(unsigned int index);
	unsigned int timeIndex() const;

	/*! A 3D field: the slice across direction 'normal' (0 x, 1 y, 2 z) at grid index 'index'
		(clamped to the field).
	*/
	void setSlice(int normal, unsigned int index);
	int sliceNormal() const;
	unsigned int sliceIndex() const;

	/*! The colour range over all times (true) or of the values shown (false). */
	void setFixedRange(bool fixed);

	/*! The grid directions along the chart's x and y axis. */
	int xDirection() const { return m_axes[0]; }
	int yDirection() const { return m_axes[1]; }
	/*! The value position drawn in the cell of grid indices 'i', 'j', 'k'; -1 for none. */
	int positionAt(unsigned int i, unsigned int j, unsigned int k) const;

	/*! The value position of the cell drawn at the chart position (x, y) in m; -1 where there
		is none (outside the grid, a cell without value).
	*/
	int positionAtPoint(double x, double y) const;
	/*! Marks the cell of value position 'position' with a cross; none for -1 or a position
		not drawn.
	*/
	void setMarkedPosition(int position);
	int markedPosition() const { return m_marked; }

	/*! What the hover shows over the chart position (x, y) in m: the element (or side) of the
		cell there with its centre, its material, and its value at the time shown as the file
		holds it, one per line. Empty outside the cells that have a value.
	*/
	QString cellText(double x, double y) const;

	/*! The cells as CSV text: the two coordinates (m) of the cell centre and the value, one
		line per cell with a value; the header names the time. Empty without field.
	*/
	std::string csvText() const;

	QString note() const;

	CHL::Chart *				chart() const { return m_chart; }
	PlotwiseColorGridModel *	model() const { return m_model; }
	QSlider *					timeSlider() const { return m_slider; }
	/*! The date and time of the time point shown, beside the slider. */
	QLabel *					timeLabel() const { return m_timeLabel; }

Q_SIGNALS:
	void timeIndexChanged(unsigned int index);
	/*! The user clicked the cell of value position 'position' (now marked). */
	void cellClicked(unsigned int position);

private Q_SLOTS:
	/*! A click on the chart at (x, y) in m: the cell there is chosen. */
	void onChartClicked(double x, double y);
	void onSliderMoved(int value);
	void onSliceChanged();
	void onFixedRangeToggled(bool on);

private:
	/*! Lays out the grid of the current slice, in the zoom it was left in. */
	void rebuild();
	/*! Lays out the grid of the current slice. */
	void rebuildChart();
	/*! Reads the row of the current time into the cells. */
	void showTime();
	void showNote(const QString & text);

	QSlider *					m_slider;
	QLabel *					m_timeLabel;
	QLabel *					m_sliceLabel;
	QComboBox *					m_sliceNormal;
	QSpinBox *					m_sliceIndex;
	QCheckBox *					m_fixedRange;
	QLabel *					m_note;
	CHL::Chart *				m_chart;
	PlotwiseZoomButton *		m_zoom;
	PlotwiseColorGridModel *	m_model;
	PlotwiseOutputFile *		m_file = nullptr;
	std::string					m_chartModel;
	int							m_axes[2] = { 0, 1 };
	/*! Value position of every cell of the grid shown (row by row), -1 for none. */
	std::vector<int>			m_cells;
	std::vector<double>			m_values;
	std::vector<double>			m_row;
	/*! The cross on the chosen cell; attached to (and deleted with) the chart. */
	QwtPlotMarker *				m_mark;
	int							m_marked = -1;
};

#endif // PlotwiseColorMapViewH
