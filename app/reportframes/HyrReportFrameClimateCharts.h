#ifndef HyrReportFrameClimateChartsH
#define HyrReportFrameClimateChartsH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_TextFrame.h>

/*! The climate charts frame of the location-climate report (frame kind 13): one time-line chart
	with a heading for each of eight hourly quantities of the project's location climate file:
	air temperature, relative humidity, direct and diffuse solar radiation, wind speed and
	direction, horizontal rain and air pressure (in hPa).

	The frame reads the climate file itself at every update; values the loader marks as missing
	are left out of the charts. A project without location climate gets the heading
	"No location set.", a file that cannot be read a heading with the loader's message.
*/
class HyrReportFrameClimateCharts : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameClimateCharts)
public:
	/*! Number of charts. */
	static constexpr unsigned int CHART_COUNT = 8;

	HyrReportFrameClimateCharts(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: the title, then the eight headings with their
		charts or one heading that says why there are none. Errors of resolving the path's
		placeholders pass.
	*/
	void update(QPaintDevice * device, double width) override;

	QtVela::TextFrame	m_title;
	/*! Why there are no charts. */
	QtVela::TextFrame	m_message;
	/*! The headings of the charts, in chart order. */
	QtVela::TextFrame	m_headings[CHART_COUNT];
};

#endif // HyrReportFrameClimateChartsH
