#ifndef QtVela_FooterFrameH
#define QtVela_FooterFrameH

#include <QString>

#include "QtVela_ReportFrameBase.h"
#include "QtVela_Table.h"

namespace QtVela {

/*! The page footer: print date on the left, footer text in the middle, page number and count on
	the right (while painting, when the report shows them), a rule above. Its table is drawn in
	the last pixels of the page, one normal text line below its frame rectangle's top.
*/
class QTVELA_EXPORT FooterFrame : public ReportFrameBase {
public:
	FooterFrame(Report * report, QTextDocument * textDocument);

	void setFooterData(const QString & text) { m_footerText = text; }
	const QString & footerText() const { return m_footerText; }
	void setPageNumber(int page) { m_pageNumber = page; }
	const Table & table() const { return m_table; }

	void update(QPaintDevice * device, double width) override;
	void print(QPainter * painter, const QRectF & rect) override;

private:
	int		m_pageNumber;
	Table	m_table;
	QString	m_footerText;
};

} // namespace QtVela

#endif // QtVela_FooterFrameH
