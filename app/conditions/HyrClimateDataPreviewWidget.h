#ifndef HyrClimateDataPreviewWidgetH
#define HyrClimateDataPreviewWidgetH

#include <QWidget>

#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>

class QPushButton;
class QTextBrowser;

namespace CHL {
class Chart;
class LineSeriesContentModel;
}

/*! Draws the course of one climate condition over time as the simulation evaluates it (sine
	waves over their longer period, a constant over one day, tabulated data from their file with
	shift, clipping and steps applied), or shows a text instead of the chart when there is
	nothing to draw or the data cannot be read.

	Works on its own copy of the condition; reads the project only for its start year and the
	directory placeholders of data file names, so a project must be held while data are set.
	GUI thread only; files are read synchronously.
*/
class HyrClimateDataPreviewWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrClimateDataPreviewWidget(QWidget * parent);

	/*! Copies the condition and redraws it; every failure ends in a text shown in place of the
		chart (see showErrorMessage()).
	*/
	void setClimateData(const HYGRION::ClimateCond & cc);
	/*! Hides the chart and shows the text instead. */
	void showErrorMessage(const QString & text);

	/*! The chart model holding the drawn series. */
	const CHL::LineSeriesContentModel * model() const { return m_model; }
	/*! True while a text is shown instead of the chart. */
	bool isMessageShown() const;
	/*! The text shown instead of the chart. */
	QString messageText() const;
	/*! The button that reads the data file again; shown for tabulated data only. */
	QPushButton * reloadButton() const { return m_pushButtonReload; }

public slots:
	/*! Reads the data file of a tabulated condition again and redraws; nothing for other kinds. */
	void onUpdateClicked(bool);

private:
	/*! Reads the data file of the tabulated condition m_climateCond. Throws KOR::Exception with
		the reader's message.
	*/
	void readDataFile(std::vector<double> & timePoints, std::vector<double> & values,
					  std::string & quantityName, KOR::Unit & valueUnit);

	/*! The chart model; child of the widget. */
	CHL::LineSeriesContentModel *	m_model;
	/*! The chart; owned through the layout. */
	CHL::Chart *					m_chart;
	/*! "Reload data from data file". */
	QPushButton *					m_pushButtonReload;
	/*! Message area shown instead of the chart. */
	QTextBrowser *					m_textBrowser;
	/*! The condition last set; tabulated data are loaded into it. */
	HYGRION::ClimateCond			m_climateCond;
	/*! x values of the drawn series. */
	KOR::UnitVector					m_timePoints;
	/*! y values of the drawn series. */
	KOR::UnitVector					m_values;
};

#endif // HyrClimateDataPreviewWidgetH
