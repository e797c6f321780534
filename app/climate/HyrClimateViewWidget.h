#ifndef HyrClimateViewWidgetH
#define HyrClimateViewWidgetH

#include <vector>

#include <QString>
#include <QWidget>

namespace Ui {
class HyrClimateViewWidget;
}

namespace CHL {
class Chart;
class LineSeriesContentModel;
}

class HyrClimateFileInfo;

/*! The hourly data of one climate file as five stacked line charts (temperature, short-wave
	radiation, relative humidity, long-wave counter radiation, rain) with the mean temperature
	and the rain load of the data period above them. Draws what a climate file description
	holds; reads no file and no project data.

	A component is drawn when its data status is 0 and it has one value per time value. Data of
	a year or more get a date axis (without years for one cyclic year of hourly values), shorter
	data a plain axis in days. The series are updated in place, the charts rebuilt once per
	file; a second call for the file shown does nothing. GUI thread only.
*/
class HyrClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrClimateViewWidget(QWidget * parent = nullptr);
	~HyrClimateViewWidget() override;

	/*! Draws the data of the description; a description without drawable quantity leaves the
		charts empty and empties the two value labels.
	*/
	void setClimateFileInfo(const HyrClimateFileInfo & info);

private:
	/*! The chart of a model (index into m_models). */
	CHL::Chart * chart(unsigned int modelIndex) const;

	/*! The form; owned. */
	Ui::HyrClimateViewWidget *					m_ui;
	/*! The chart models: temperature, relative humidity, short-wave radiation, long-wave
		radiation, rain. Owned.
	*/
	std::vector<CHL::LineSeriesContentModel *>	m_models;
	/*! Absolute path of the climate file whose data the charts show; empty when none. */
	QString										m_currentFilePath;
};

#endif // HyrClimateViewWidgetH
