#ifndef HyrReportFrameClimateConditionHelperH
#define HyrReportFrameClimateConditionHelperH

#include <QCoreApplication>

#include <QtVela_Table.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class ClimateCond;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The description of one climate condition in a report: a table of its quantity, name, kind
	and parameters and, for tabulated data, a time-line chart of the values read from its data
	file.

	The interface and field condition tables create one helper per climate condition they print
	and keep it as long as the frame's items: the table item only refers to the helper's table
	(the chart item holds its own data). GUI thread only; data files are read synchronously.
*/
class HyrReportFrameClimateConditionHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameClimateConditionHelper)
public:
	/*! The report of the frame and its text document, on which the table is built. */
	HyrReportFrameClimateConditionHelper(QtVela::Report * report, QTextDocument * document);

	/*! Fills the table and appends its item to 'frame' (width 'width', one level-1 descent of
		space after it, 'itemFlag' as page-break flag); for tabulated data a chart of the data
		follows when the data file can be read. Kinds External and MTEO, and a condition
		without valid kind, add nothing. The condition is not changed: its data are read into
		a copy.
	*/
	void createItems(const HYGRION::ClimateCond & condition, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					 bool itemFlag, double width);

	/*! Refilled by every call of createItems(). */
	QtVela::Table	m_table;
};

/*! Makes the climate condition ready for evaluation: a condition with evaluation data is left
	as it is, other kinds than TabulatedData are prepared, tabulated data are read from the data
	file (see readClimateConditionDataFile(); without interpolation turned into steps), handed
	to the condition with the start year of the project handler's project and prepared.
	Returns false when the data cannot be read or prepared; the reason is written to the error
	output.
*/
bool readClimateData(HYGRION::ClimateCond & condition);

#endif // HyrReportFrameClimateConditionHelperH
