#ifndef HyrReportFrameProjectInfoH
#define HyrReportFrameProjectInfoH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

/*! The first frame of every report (frame kind 2): a block with the project's name, variant,
	user and company in the caption format of the report settings, followed by the project
	description when there is one. Empty information fields get no row.
*/
class HyrReportFrameProjectInfo : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameProjectInfo)
public:
	/*! 'report' must be a report with a project (an input, assessment or location-climate
		report); the contents are built on its text document.
	*/
	HyrReportFrameProjectInfo(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: the information table, then caption and text
		of the description.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! Caption row, blank row, one row per filled information field. */
	QtVela::Table		m_table;
	QtVela::TextFrame	m_descriptionCaption;
	QtVela::TextFrame	m_descriptionText;
};

#endif // HyrReportFrameProjectInfoH
