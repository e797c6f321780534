#ifndef HyrReportFrameAssessmentMouldRiskH
#define HyrReportFrameAssessmentMouldRiskH

#include <memory>

#include <QCoreApplication>
#include <QString>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstructionView1DHelper.h"

/*! The mould-risk check at the inner surface of the assessment report of a one-dimensional
	construction (frame kind 11), from the surface climate of the last simulated year that the
	solver wrote for the assessment "MoldGrowth" ("Internal_MouldCheckTemperature.h6o" and
	"Internal_MouldCheckRH.h6o"): first the test whether the relative humidity stays at or below
	80 % (always made), then, as chosen in the mould-check options, the isopleth method for a
	heavily polluted surface and the VTT mould growth model, each with a chart and a coloured
	verdict; on request the construction sketch with the inner surface marked.

	A project that cannot be rated (pure thermal, assessment not selected, not
	one-dimensional, no indoor and outdoor or ground end) or unusable surface data end the
	frame with a message. GUI thread only.
*/
class HyrReportFrameAssessmentMouldRisk : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAssessmentMouldRisk)
public:
	/*! 'report' must be a HyrReportOutput1D; the contents are built on its text document. */
	HyrReportFrameAssessmentMouldRisk(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameAssessmentMouldRisk() override;

	/*! Replaces the items of an earlier update by those of the current results and settings.
		An output file that exists but cannot be read throws the reader's KOR::Exception.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The legend name of an isopleth line 0 to 5 (1, 2, 4, 8, 16 days, limit); empty for
		other indices.
	*/
	static QString isoplethName(int index);

	/*! Colour of the medium-risk verdict: a dark amber that reads on white (contrast above 4.5)
		and stays a distinct grey in a black-and-white print.
	*/
	static constexpr const char * MEDIUM_RISK_COLOR = "#9a6a00";

	/*! The frame title. */
	QtVela::TextFrame	m_titleFrame;
	/*! The introduction, or the message that ends the frame early. */
	QtVela::TextFrame	m_messageFrame;
	/*! The caption under the construction sketch. */
	QtVela::TextFrame	m_sketchCaptionFrame;
	/*! The heading of the 80 % test; its font is the font of the chart titles. */
	QtVela::TextFrame	m_limit80HeadingFrame;
	/*! The verdict of the 80 % test, or the error of the surface data. */
	QtVela::TextFrame	m_limit80ResultFrame;
	/*! The heading of the isopleth check. */
	QtVela::TextFrame	m_isoplethHeadingFrame;
	/*! The verdict of the isopleth check. */
	QtVela::TextFrame	m_isoplethResultFrame;
	/*! The heading of the VTT check. */
	QtVela::TextFrame	m_vttHeadingFrame;
	/*! The verdict of the VTT check. */
	QtVela::TextFrame	m_vttResultFrame;
	/*! The meaning of the mould index and of the limit lines. */
	QtVela::TextFrame	m_vttExplanationFrame;
	/*! Builds the construction sketch; renewed by every update. */
	std::unique_ptr<HyrReportFrameConstructionView1DHelper>	m_constructionView;
};

#endif // HyrReportFrameAssessmentMouldRiskH
