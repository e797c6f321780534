#ifndef HyrReportFrameClimateDescriptionH
#define HyrReportFrameClimateDescriptionH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

/*! The climate description frame of the location-climate report (frame kind 12): the station of
	the project's location climate file (city, country, WMO code, source), the mean air
	temperature and the rain load of the data set as trapezoid sums over its time axis, and the
	file's comment.

	The frame reads the climate file itself at every update. Values the loader marks as missing
	leave their intervals out of the sums; a mean without any time, and a rain load without any
	interval of valid rain, read "-". A project without location climate gets the heading
	"No location set.", a file that cannot be read a heading with the loader's message.
*/
class HyrReportFrameClimateDescription : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameClimateDescription)
public:
	HyrReportFrameClimateDescription(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: the title, then the table and the comment, or one
		heading that says why there is no table. Errors of resolving the path's placeholders pass.
	*/
	void update(QPaintDevice * device, double width) override;

	QtVela::TextFrame	m_title;
	QtVela::Table		m_table;
	/*! The heading without table, or the comment of the climate file. */
	QtVela::TextFrame	m_message;
};

#endif // HyrReportFrameClimateDescriptionH
