#ifndef HyrReportFrameInitialConditionHelperH
#define HyrReportFrameInitialConditionHelperH

#include <QCoreApplication>
#include <QString>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class Assignment;
	class InitialCond;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The printable description of one initial condition: a heading, for a one-dimensional
	construction a sketch with the assigned range outlined, and a two-row table with the
	initial value.

	The initial-condition frames own one helper per printed block; the items appended refer to
	the helper's members, so the helper must live as long as them. A helper is filled once.
	GUI thread only.
*/
class HyrReportFrameInitialConditionHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInitialConditionHelper)
public:
	/*! The report of the frame and its text document, on which heading and table are built. */
	HyrReportFrameInitialConditionHelper(QtVela::Report * report, QTextDocument * document);

	HyrReportFrameInitialConditionHelper(const HyrReportFrameInitialConditionHelper &) = delete;
	HyrReportFrameInitialConditionHelper & operator=(const HyrReportFrameInitialConditionHelper &) = delete;

	/*! Appends the heading ("<number> - Initial condition: <name>", without number when
		'number' is empty), the sketch outlining the range of 'assignment' (one-dimensional
		constructions with element widths only) and the value table ('itemFlag' is its
		page-break flag) to 'frame', each 'width' wide. An unknown type gets an empty table.
	*/
	void createItems(const HYGRION::InitialCond & condition, const HYGRION::Assignment & assignment,
					 QtVela::ReportFrameBase * frame, QPaintDevice * device, bool itemFlag, double width,
					 const QString & number);

	QtVela::TextFrame						m_heading;
	HyrReportFrameConstructionView1DHelper	m_sketch;
	QtVela::Table							m_table;
};

#endif // HyrReportFrameInitialConditionHelperH
