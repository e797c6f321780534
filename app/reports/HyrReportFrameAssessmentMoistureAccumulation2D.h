#ifndef HyrReportFrameAssessmentMoistureAccumulation2DH
#define HyrReportFrameAssessmentMoistureAccumulation2DH

#include <QCoreApplication>
#include <QString>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

class HyrReportOutputHelper;

/*! The moisture-accumulation check of the assessment report of a two-dimensional
	construction (frame kind 9): the check of the one-dimensional report applied to the
	moisture mass of the whole construction only (the 2D report reads no layer series, and the
	settings that choose layers or request layer charts do not apply). Caption, criterion, the
	table with the time simulated, the state of the calculation and the two verdict lines, and
	the chart of the hourly moisture mass. GUI thread only.
*/
class HyrReportFrameAssessmentMoistureAccumulation2D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAssessmentMoistureAccumulation2D)
public:
	/*! 'report' must be a HyrReportOutput2D; the contents are built on its text document. */
	HyrReportFrameAssessmentMoistureAccumulation2D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update by those of the current results and settings.
		An hourly output file that exists but cannot be read throws the reader's KOR::Exception.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The first verdict line for the steady year (-1: none) and the drying flag. */
	QString steadyStateText(int steadyYear, bool drying) const;
	/*! The second verdict line for the steady year and the state of the calculation. */
	QString riskText(int steadyYear, const HyrReportOutputHelper & outputs) const;

	/*! The caption. */
	QtVela::TextFrame	m_captionFrame;
	/*! The criterion, or the message that replaces the whole assessment. */
	QtVela::TextFrame	m_textFrame;
	/*! Time simulated, state of the calculation and the two verdict lines. */
	QtVela::Table		m_resultTable;
};

#endif // HyrReportFrameAssessmentMoistureAccumulation2DH
