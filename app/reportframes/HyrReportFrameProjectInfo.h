#ifndef HyrReportFrameProjectInfoH
#define HyrReportFrameProjectInfoH

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

/*! The first frame of every report (frame kind 2): a block with the project's name, variant,
	user and company in the caption format of the report settings, followed by the project
	description when there is one. Empty information fields get no row.

	The description block holds the description of the project information and the project's
	comment, the description that the new-project assistant and the project properties view
	edit, each when it is not empty (a comment equal to the description once).
*/
class HyrReportFrameProjectInfo : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameProjectInfo)
public:
	/*! 'report' must be a report with a project (an input, assessment or location-climate
		report); the contents are built on its text document.
	*/
	HyrReportFrameProjectInfo(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: the information table, then caption, text of
		the description and comment.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! Caption row, blank row, one row per filled information field. */
	QtVela::Table		m_table;
	QtVela::TextFrame	m_descriptionCaption;
	QtVela::TextFrame	m_descriptionText;
	/*! The project's comment below the description. */
	QtVela::TextFrame	m_commentText;
};

#endif // HyrReportFrameProjectInfoH
