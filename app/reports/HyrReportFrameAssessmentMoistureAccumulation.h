#ifndef HyrReportFrameAssessmentMoistureAccumulationH
#define HyrReportFrameAssessmentMoistureAccumulationH

#include <QCoreApplication>
#include <QString>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

class HyrReportOutputHelper;

/*! The moisture-accumulation check of the assessment report of a one-dimensional construction
	(frame kind 9): whether the moisture mass of the construction becomes stable within ten
	years (DIN 4108-3 D). It evaluates the yearly moisture mass of the whole construction, or
	the hourly moisture masses of the selected material layers summed up, as the report
	settings choose, and shows caption, criterion, a table with the time simulated, the state
	of the calculation and the two verdict lines, a chart of the moisture mass over time and,
	on request, one chart per layer.

	Missing or unsuitable results never stop the report: each case ends in the table with a
	message pair. GUI thread only.
*/
class HyrReportFrameAssessmentMoistureAccumulation : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAssessmentMoistureAccumulation)
public:
	/*! 'report' must be a HyrReportOutput1D; the contents are built on its text document. */
	HyrReportFrameAssessmentMoistureAccumulation(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update by those of the current results and settings.
		An output file that exists but cannot be read throws the reader's KOR::Exception.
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
	/*! The heading above the layer charts. */
	QtVela::TextFrame	m_layerCaptionFrame;
};

#endif // HyrReportFrameAssessmentMoistureAccumulationH
