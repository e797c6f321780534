#ifndef PlotwiseProfileViewH
#define PlotwiseProfileViewH

#include <string>
#include <vector>

#include <QWidget>

#include "PlotwiseFormat.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

class QwtPlotMarker;

namespace CHL {
class Chart;
}

class PlotwiseOutputFile;
class PlotwiseProfileModel;
class PlotwiseZoomButton;

/*! The chart of a profile: the values of an output along one grid direction at one output
	time, chosen with a time slider, and on request the smallest and largest value of every
	position over all times; the material borders and surfaces of the construction along the
	profile are drawn as vertical lines.

	A 2D field gives the profile along the grid row or the grid column through one of its cells
	(setLine()): the cells' values against the coordinates of their centres.

	The curve tracker shows the cell under the mouse as the colour map's hover does: the
	element (or side) with its centre and material, and each curve's value of that cell as the
	file holds it; no value lies between two cells, also not across a material joint. A click
	(a press and release of the left button without dragging, which would zoom) chooses the
	cell under the mouse as a click on the colour map does (cellClicked()); the chosen cell is
	marked with a cross on its value.
*/
class PlotwiseProfileView : public QWidget {
	Q_OBJECT
public:
	explicit PlotwiseProfileView(QWidget * parent = nullptr);
	~PlotwiseProfileView() override;

	/*! The lines through a cell of a 2D field. */
	enum Line {
		/*! Along the grid row: the first grid direction of the field varies (x). */
		AlongRow,
		/*! Along the grid column: the second direction varies (y). */
		AlongColumn
	};

	/*! Shows the profile of 'file' (not owned; null or a file of another kind for none) at the
		time point 'timeIndex' (the last one when beyond); of a 2D field the line chosen with
		setLine().
	*/
	void setFile(PlotwiseOutputFile * file, unsigned int timeIndex);

	/*! For a 2D field: the profile along 'line' through the cell of value position 'position'
		(the first cell for a position beyond the file's). Kept for the next file.
	*/
	void setLine(Line line, unsigned int position);
	Line line() const;
	unsigned int linePosition() const { return m_linePosition; }
	PlotwiseOutputFile * file() const { return m_file; }

	/*! Moves to time point 'index' (clamped to the time points). */
	void setTimeIndex(unsigned int index);
	unsigned int timeIndex() const;

	/*! Shows or hides the curves of the smallest and largest values. */
	void setExtremesVisible(bool visible);
	bool extremesVisible() const;

	/*! Marks the cell of value position 'position' with a cross on its value; none for -1 or
		a position the profile does not pass through.
	*/
	void setMarkedPosition(int position);
	/*! The value position marked; -1 for none. */
	int markedPosition() const { return m_marked; }
	/*! The cross on the marked cell (hidden while none is marked or shown). */
	const QwtPlotMarker * mark() const { return m_mark; }

	/*! The coordinates (m) and values drawn now, by increasing coordinate. */
	const std::vector<double> & coordinates() const { return m_coordinates; }
	const std::vector<double> & values() const { return m_values; }

	/*! The profile as CSV text: coordinate and value (and, when shown, minimum and maximum)
		per position; the header names the time. Empty without profile.
	*/
	std::string csvText() const;

	/*! Why nothing is drawn; empty while a profile is shown. */
	QString note() const;

	CHL::Chart *					chart() const { return m_chart; }
	PlotwiseProfileModel *			model() const { return m_model; }
	QSlider *						timeSlider() const { return m_slider; }
	/*! The date and time of the time point shown, beside the slider. */
	QLabel *						timeLabel() const { return m_timeLabel; }

Q_SIGNALS:
	/*! The time point shown has changed. */
	void timeIndexChanged(unsigned int index);
	/*! The user clicked the cell of value position 'position' (now marked). */
	void cellClicked(unsigned int position);

private Q_SLOTS:
	/*! A click on the chart at (x, y): the cell at x along the profile is chosen. */
	void onChartClicked(double x, double y);
	void onSliderMoved(int value);
	void onExtremesToggled(bool on);
	void onLineChanged();

private:
	/*! Builds the series anew, in the zoom the profile was left in. */
	void rebuild();
	/*! Builds the series anew. */
	void rebuildChart();
	/*! The index (in coordinate order) of the cell whose extent along the profile holds 'x';
		-1 for none. A point on a border belongs to the cell after it.
	*/
	int cellAt(double x) const;
	/*! What the curve tracker shows of series 'series' at 'x': the value of the cell there. */
	double trackedValue(int series, double x, QString & text) const;
	/*! The title of the curve tracker at 'x': the element (or side) there and its material. */
	QString trackedCell(double x) const;
	/*! Reads the row of the current time into m_values and updates the curve, the mark and the
		label.
	*/
	void showTime();
	/*! Puts the cross on the value of the marked cell, or hides it. */
	void placeMark();
	void showNote(const QString & text);

	QSlider *						m_slider;
	QLabel *						m_timeLabel;
	QCheckBox *						m_extremes;
	/*! Row or column of a 2D field, and which cell it passes through. */
	QComboBox *						m_line;
	QLabel *						m_lineLabel;
	unsigned int					m_linePosition = 0;
	QLabel *						m_note;
	CHL::Chart *					m_chart;
	PlotwiseZoomButton *			m_zoom;
	/*! The key of the profile shown for its zoom: file, and for a field the line. */
	QString							m_zoomKey;
	PlotwiseProfileModel *			m_model;
	PlotwiseOutputFile *			m_file = nullptr;
	/*! The grid direction of the profile (0 x, 1 y, 2 z). */
	int								m_direction = 0;
	/*! Value positions by increasing coordinate. */
	std::vector<unsigned int>		m_order;
	std::vector<double>				m_coordinates;
	std::vector<double>				m_values;
	/*! The extent of each cell along the profile (m), in coordinate order. */
	std::vector<double>				m_cellStart;
	std::vector<double>				m_cellEnd;
	/*! The smallest and largest value of each cell over all times while they are drawn, in
		coordinate order.
	*/
	std::vector<double>				m_extremeValues[2];
	std::vector<double>				m_row;
	/*! The unit of the file as the mouse texts name it. */
	PlotwiseFormat::UnitTexts		m_unitTexts;
	/*! The cross on the chosen cell; attached to (and deleted with) the chart. */
	QwtPlotMarker *					m_mark;
	/*! The value position marked, -1 for none. */
	int								m_marked = -1;
};

#endif // PlotwiseProfileViewH
