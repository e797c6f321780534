#ifndef HyrReportFrameSolverInfoH
#define HyrReportFrameSolverInfoH

#include <string>

#include <QCoreApplication>
#include <QString>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

/*! The block "Solver and project settings" of the input and assessment reports (frame kind
	3): the balance equations solved, the ice model switch, start time, duration and dimension
	of the simulation.
*/
class HyrReportFrameSolverInfo : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameSolverInfo)
public:
	/*! 'report' must be an input or assessment report; the contents are built on its text
		document.
	*/
	HyrReportFrameSolverInfo(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update: caption, then the settings table. */
	void update(QPaintDevice * device, double width) override;

	/*! The calculation method of a balance equation module identifier: "Pure ... calculation"
		for one equation, else the equations found (ignoring case) as an enumeration followed
		by " calculation.".
	*/
	static QString calculationMethod(const std::string & balanceEquationModule);
	/*! A duration in s as "%1 %2": the value in the unit that suits it, with two decimals. */
	static QString durationText(double seconds);

	QtVela::TextFrame	m_caption;
	/*! Five rows of label and value. */
	QtVela::Table		m_table;
};

#endif // HyrReportFrameSolverInfoH
