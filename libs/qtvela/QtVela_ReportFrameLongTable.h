#ifndef QtVela_ReportFrameLongTableH
#define QtVela_ReportFrameLongTableH

#include "QtVela_ReportFrameBase.h"
#include "QtVela_Table.h"
#include "QtVela_TextFrame.h"

namespace QtVela {

/*! A title and one table that is split row-wise over pages. Derived frames fill the title and
	the table.
*/
class QTVELA_EXPORT ReportFrameLongTable : public ReportFrameBase {
public:
	ReportFrameLongTable(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * device, double width) override;
	size_t numberOfSubFrames(QPaintDevice * device, double firstHeight, double pageHeight) const override;
	std::vector<ReportFrameBase *> subFrames(QPaintDevice * device, double firstHeight, double pageHeight) override;

	/*! Fills m_table, which is empty and sized to the frame width. */
	virtual void setupTable() = 0;
	/*! Prepares m_title; called first in every update. */
	virtual void setupTitle() = 0;

protected:
	/*! Height available for table rows on the first page. */
	double firstTableHeight(double firstHeight) const;

	TextFrame	m_title;
	Table		m_table;
	double		m_spaceAfter;
	double		m_spaceBefore;
	double		m_titleHeight;
};

} // namespace QtVela

#endif // QtVela_ReportFrameLongTableH
