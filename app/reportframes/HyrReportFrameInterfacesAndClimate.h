#ifndef HyrReportFrameInterfacesAndClimateH
#define HyrReportFrameInterfacesAndClimateH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"
#include "HyrReportFrameAdaptiveWTAIndoorClimateHelper.h"
#include "HyrReportFrameInterfaceHelper.h"

/*! The interfaces frame of the one-dimensional input report (frame kind 5): for each side of the
	construction the tables of its interface and, with the report option "WTAClimateCharts", the
	adaptive WTA indoor climate of an indoor interface; then, with the option
	"OutdoorClimateCharts", the location climate: temperature, relative humidity and solar
	radiation over the year, and the rain and mean wind speed by the direction the wind comes from.

	The frame reads the location climate file itself. A project without location climate gets
	"No location set.", a file that cannot be read "Cannot read climate data:" with its path.
*/
class HyrReportFrameInterfacesAndClimate : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInterfacesAndClimate)
public:
	HyrReportFrameInterfacesAndClimate(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update, in print order: title, the first side's heading,
		interface tables and adaptive climate, the same for the second side, then the location
		climate when the settings ask for it. Errors of resolving the climate file's placeholders
		pass.
	*/
	void update(QPaintDevice * device, double width) override;

	QtVela::TextFrame									m_title;
	QtVela::TextFrame									m_firstSideHeading;
	QtVela::TextFrame									m_secondSideHeading;
	HyrReportFrameInterfaceHelper						m_firstInterface;
	HyrReportFrameInterfaceHelper						m_secondInterface;
	HyrReportFrameAdaptiveWTAIndoorClimateHelper		m_firstWTAClimate;
	HyrReportFrameAdaptiveWTAIndoorClimateHelper		m_secondWTAClimate;
	HyrReportFrameAdaptiveWTA2025IndoorClimateHelper	m_firstWTA2025Climate;
	HyrReportFrameAdaptiveWTA2025IndoorClimateHelper	m_secondWTA2025Climate;
	QtVela::TextFrame									m_locationHeading;
	/*! The rain and wind table, or the message why there is no location climate. */
	QtVela::Table										m_locationTable;

private:
	/*! Heading, interface tables and adaptive climate of one side. */
	void addSide(QtVela::TextFrame & heading, const QString & side, const std::string & interfaceName,
				 HyrReportFrameInterfaceHelper & tables, HyrReportFrameAdaptiveWTAIndoorClimateHelper & wta,
				 HyrReportFrameAdaptiveWTA2025IndoorClimateHelper & wta2025, bool tablesFlag, QPaintDevice * device,
				 double width);
	/*! The location climate charts and the rain and wind table, or the message. */
	void addLocationClimate(QPaintDevice * device, double width);
	/*! The location table as one centred message in its header row ('path' left-aligned below
		when not empty).
	*/
	void setLocationMessage(const QString & message, const QString & path, double width);
};

#endif // HyrReportFrameInterfacesAndClimateH
