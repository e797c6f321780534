#ifndef QtVela_ReportFrameTablePartH
#define QtVela_ReportFrameTablePartH

#include "QtVela_ReportFrameBase.h"

namespace QtVela {

class Table;
class TextFrame;

/*! One page part of a long table: an optional title and the rows of that page (both owned). */
class QTVELA_EXPORT ReportFrameTablePart : public ReportFrameBase {
public:
	ReportFrameTablePart(Report * report, QTextDocument * textDocument, TextFrame * title, Table * table,
						 double spaceAfter, double spaceBefore);
	~ReportFrameTablePart() override;

	void update(QPaintDevice * device, double width) override;
	/*! Always 1: a part is not split again. */
	size_t numberOfSubFrames(QPaintDevice * device, double firstHeight, double pageHeight) const override;
	/*! The part itself. */
	std::vector<ReportFrameBase *> subFrames(QPaintDevice * device, double firstHeight, double pageHeight) override;

	TextFrame * title() const { return m_title; }
	Table * table() const { return m_table; }

private:
	TextFrame *	m_title;
	Table *		m_table;
	double		m_spaceAfter;
	double		m_spaceBefore;
};

} // namespace QtVela

#endif // QtVela_ReportFrameTablePartH
