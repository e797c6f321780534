#ifndef HyrReportFrameClimateAdditionalH
#define HyrReportFrameClimateAdditionalH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

/*! The additional climate frame of the location-climate report (frame kind 14): from the
	project's location climate file, a table of the total rain and the mean wind speed of the
	whole data set and of the hours in which the wind blows from north, east, south and west
	(shown as the values of the wall facing that way), and the global solar radiation on a
	horizontal surface and on vertical walls facing south and west, one value per interval of
	the data at the middle of its hour.

	The frame reads the climate file itself at every update. A project without location climate
	gets the heading "No location set.", a file that cannot be read, or an error of the solar
	radiation model, a heading with the message.
*/
class HyrReportFrameClimateAdditional : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameClimateAdditional)
public:
	/*! The fixed value range of the radiation charts, W/m2. */
	static constexpr double MAX_RADIATION = 1500;

	HyrReportFrameClimateAdditional(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: the title, then the rain and wind table with its
		heading and the three radiation charts with their heading and caption, or one heading that
		says why there are none. Errors of resolving the path's placeholders pass.
	*/
	void update(QPaintDevice * device, double width) override;

	QtVela::TextFrame	m_title;
	QtVela::TextFrame	m_message;
	QtVela::Table		m_rainWindTable;
	QtVela::TextFrame	m_rainWindHeading;
	QtVela::TextFrame	m_horizontalRadiationHeading;
	/*! Below the two wall charts. */
	QtVela::TextFrame	m_wallRadiationCaption;
};

#endif // HyrReportFrameClimateAdditionalH
