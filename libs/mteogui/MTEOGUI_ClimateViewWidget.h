#ifndef MTEOGUI_ClimateViewWidgetH
#define MTEOGUI_ClimateViewWidgetH

#include <array>
#include <map>
#include <memory>

#include <QString>
#include <QWidget>

#include <KOR_UnitVector.h>
#include <MTEO_ClimateDataLoader.h>

class QwtPlot;
class QwtPlotCurve;

namespace MTEOGUI {

class StationInformation;
class Ui_ClimateViewWidget;

/*! The preview of a station's hourly climate data: five stacked charts over a time axis in days
	(air temperature; direct and diffuse short-wave radiation; relative humidity; long-wave
	counter radiation; rain) and, above them, the annual mean temperature and the annual rain load.

	A quantity is drawn when the station has data and its column is complete and plausible (the
	loader's check bits are 0); otherwise its curve stays empty. Data without time points (a
	cyclic year of hourly values) are drawn at the end of each hour, 1/24 d to 365 d, on an axis
	fixed to 0 to 365 d. The charts stay hidden until the first station is shown.

	The curves draw the widget's own copies of the values in place (no further copy), so the
	copies are replaced only together with the curves' data. GUI thread only.
*/
class ClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateViewWidget(QWidget * parent = nullptr);
	~ClimateViewWidget() override;

	/*! Shows the data of the station. A station with the file shown last is not shown again,
		even when its data changed; so a station without file changes nothing until a station with
		a file was shown, and then empties the charts.
	*/
	void setClimate(const StationInformation & station);

	/*! At least PREFERRED_WIDTH wide: a layout that has the room gives the charts a width at
		which their labels stand apart, before it widens its other parts.
	*/
	QSize sizeHint() const override;

	/*! The least width a layout may give the preview: 'width', or more where the annual mean
		temperature and the rain load need it with their captions (they are never cut; the
		charts take any width). The width applies from now on, also to the stations shown later.
	*/
	void setLeastWidth(int width);

	/*! Preferred width of the charts (the least width is smaller). */
	static constexpr int PREFERRED_WIDTH = 360;

protected:
	/*! A chart made narrower or wider: its least height follows the lines its title takes at
		that width, so that a wrapped title leaves the canvas and the time axis their room.
	*/
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! Gives the plot a white canvas with a plain frame and a dotted grid. */
	static void setPlotWidget(QwtPlot * plot);
	/*! Creates the curve of quantity q on the plot. */
	void createCurve(QwtPlot * plot, MTEO::ClimateDataLoader::ClimateQuantity q, const QString & title,
					 const QColor & color);

	/*! The generated form. */
	std::unique_ptr<Ui_ClimateViewWidget>	m_ui;
	/*! The curves by quantity; only temperature, humidity, both short-wave radiations,
		long-wave radiation and rain have one (owned by their plots).
	*/
	std::array<QwtPlotCurve *, MTEO::ClimateDataLoader::NUM_ClimateQuantity>		m_curves;
	/*! The values drawn by the curves, by quantity, in the loader's default units. */
	std::array<KOR::UnitVector, MTEO::ClimateDataLoader::NUM_ClimateQuantity>	m_values;
	/*! The time axis of all curves in days. */
	KOR::UnitVector							m_timeDays;
	/*! Absolute path of the climate file shown last. */
	QString									m_currentFile;
	/*! The least height of each chart with its title on one line. */
	std::map<const QwtPlot *, int>			m_oneLineMinimumHeights;
	/*! The width of setLeastWidth(); 0 until it is called. */
	int										m_leastWidth = 0;

	/*! Sets the minimum width: the least width, or what the captions and values need. */
	void updateLeastWidth();
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateViewWidgetH
