#ifndef HyrReportFrameHelperBaseH
#define HyrReportFrameHelperBaseH

class QTextDocument;

namespace QtVela {
	class Report;
}

/*! Base of the objects that build the tables, charts and sketches of one kind of definition
	and add them to a frame. A helper is owned by its frame (or by another helper) and lives as
	long as the frame's items that print its tables and texts.
*/
class HyrReportFrameHelperBase {
public:
	/*! The report of the frame and the report's text document, neither owned. */
	HyrReportFrameHelperBase(QtVela::Report * report, QTextDocument * document) :
		m_report(report), m_document(document) {}

	/*! The report that owns the frame the helper works for. */
	QtVela::Report *	m_report;
	/*! The document on which the helper builds its text frames and tables. */
	QTextDocument *		m_document;
};

#endif // HyrReportFrameHelperBaseH
