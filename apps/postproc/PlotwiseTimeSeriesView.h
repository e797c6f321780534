#ifndef PlotwiseTimeSeriesViewH
#define PlotwiseTimeSeriesViewH

#include <string>
#include <vector>

#include <QWidget>

#include "PlotwiseFormat.h"

class QComboBox;
class QLabel;

namespace CHL {
class Chart;
class LineSeriesContentModel;
}

class PlotwiseOutputFile;
class PlotwiseZoomButton;

/*! The chart of values over time: one curve per chosen output file and value position, on a
	time axis in dates or in hours, days or years. Curves of one unit share a y axis; the chart
	has two (left and right), so a curve of a third unit is left out and named below the chart.
*/
class PlotwiseTimeSeriesView : public QWidget {
	Q_OBJECT
public:
	/*! One curve: the value at 'position' of 'file' (not owned) over time. */
	struct Curve {
		PlotwiseOutputFile *	m_file = nullptr;
		unsigned int			m_position = 0;
	};

	/*! The entries of the time axis box. */
	enum TimeAxis {
		DateAxis,
		HoursAxis,
		DaysAxis,
		YearsAxis
	};

	explicit PlotwiseTimeSeriesView(QWidget * parent = nullptr);
	~PlotwiseTimeSeriesView() override;

	/*! Draws the curves (files whose data cannot be read are left out and named). */
	void setCurves(const std::vector<Curve> & curves);
	const std::vector<Curve> & curves() const { return m_curves; }
	/*! The curves that are drawn, in series order. */
	const std::vector<Curve> & drawnCurves() const { return m_drawn; }

	/*! Shows the time axis in dates (only with a start year) or a unit. */
	void setTimeAxis(TimeAxis axis);
	TimeAxis timeAxis() const;

	/*! The drawn curves as CSV text: a time column (dates, or the time in the unit of the
		axis) and one value column per curve when all curves have the same time points, else
		a time and a value column per curve. Empty without curves.
	*/
	std::string csvText() const;

	/*! The note below the chart (curves left out); empty when there is none. */
	QString note() const;

	CHL::Chart *					chart() const { return m_chart; }
	CHL::LineSeriesContentModel *	model() const { return m_model; }

private Q_SLOTS:
	void onTimeAxisChanged();

private:
	/*! Builds the series of the curves anew, in the zoom they were left in. */
	void rebuild();
	/*! Builds the series of the curves anew. */
	void rebuildChart();
	/*! The key of the curves drawn and the time axis for their zoom. */
	QString zoomKey() const;
	/*! Sets the x axis from the time axis box. */
	void applyTimeAxis();
	/*! The start year of the first drawn curve; 0 without. */
	int startYear() const;

	QComboBox *						m_timeAxis;
	QLabel *						m_note;
	/*! Stands in for the chart while no file is chosen. */
	QLabel *						m_hint;
	CHL::Chart *					m_chart;
	PlotwiseZoomButton *			m_zoom;
	CHL::LineSeriesContentModel *	m_model;
	std::vector<Curve>				m_curves;
	std::vector<Curve>				m_drawn;
	/*! The units of the drawn curves as the mouse texts name them. */
	PlotwiseFormat::UnitTexts		m_unitTexts;
};

#endif // PlotwiseTimeSeriesViewH
