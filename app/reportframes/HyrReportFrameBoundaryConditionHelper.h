#ifndef HyrReportFrameBoundaryConditionHelperH
#define HyrReportFrameBoundaryConditionHelperH

#include <QCoreApplication>

#include <QtVela_Table.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class BoundaryCond;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The table of one boundary condition in a report: its type and model, its parameters with
	units and the names of the climate conditions it draws on, in two columns.

	The interface tables create one helper per boundary condition they print and keep it as
	long as the frame's items, since the table item only refers to the helper's table.
	GUI thread only.
*/
class HyrReportFrameBoundaryConditionHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameBoundaryConditionHelper)
public:
	/*! The report of the frame and its text document, on which the table is built. */
	HyrReportFrameBoundaryConditionHelper(QtVela::Report * report, QTextDocument * document);

	/*! Fills the table with the condition and appends its item to 'frame' (table width
		'width', one level-1 descent of space after it, 'itemFlag' as page-break flag). A type
		or a model that the report does not describe (a radiation surface value, an air
		convection other than the flow coefficient model, an unknown type) adds nothing.
		A minimum rain temperature that cannot be converted into C throws the parameter's
		KOR::Exception; nothing is added then.
	*/
	void createItems(const HYGRION::BoundaryCond & condition, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					 bool itemFlag, double width);

	/*! Refilled by every call of createItems(). */
	QtVela::Table	m_table;
};

#endif // HyrReportFrameBoundaryConditionHelperH
