#ifndef PlotwiseProfileViewH
#define PlotwiseProfileViewH

#include <string>
#include <vector>

#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;

namespace CHL {
class Chart;
}

class PlotwiseOutputFile;
class PlotwiseProfileModel;

/*! The chart of a profile: the values of an output along one grid direction at one output
	time, chosen with a time slider, and on request the smallest and largest value of every
	position over all times; the material borders and surfaces of the construction along the
	profile are drawn as vertical lines.
*/
class PlotwiseProfileView : public QWidget {
	Q_OBJECT
public:
	explicit PlotwiseProfileView(QWidget * parent = nullptr);
	~PlotwiseProfileView() override;

	/*! Shows the profile of 'file' (not owned; null or a file of another kind for none) at the
		time point 'timeIndex' (the last one when beyond).
	*/
	void setFile(PlotwiseOutputFile * file, unsigned int timeIndex);
	PlotwiseOutputFile * file() const { return m_file; }

	/*! Moves to time point 'index' (clamped to the time points). */
	void setTimeIndex(unsigned int index);
	unsigned int timeIndex() const;

	/*! Shows or hides the curves of the smallest and largest values. */
	void setExtremesVisible(bool visible);
	bool extremesVisible() const;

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

private Q_SLOTS:
	void onSliderMoved(int value);
	void onExtremesToggled(bool on);

private:
	/*! Builds the series anew. */
	void rebuild();
	/*! Reads the row of the current time into m_values and updates the curve and the label. */
	void showTime();
	void showNote(const QString & text);

	QSlider *						m_slider;
	QLabel *						m_timeLabel;
	QCheckBox *						m_extremes;
	QLabel *						m_note;
	CHL::Chart *					m_chart;
	PlotwiseProfileModel *			m_model;
	PlotwiseOutputFile *			m_file = nullptr;
	/*! The grid direction of the profile (0 x, 1 y, 2 z). */
	int								m_direction = 0;
	/*! Value positions by increasing coordinate. */
	std::vector<unsigned int>		m_order;
	std::vector<double>				m_coordinates;
	std::vector<double>				m_values;
	std::vector<double>				m_row;
};

#endif // PlotwiseProfileViewH
