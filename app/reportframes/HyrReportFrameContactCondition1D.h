#ifndef HyrReportFrameContactCondition1DH
#define HyrReportFrameContactCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportFrameContactConditionHelper.h"

/*! The contact conditions of a one-dimensional construction in the input report (frame kind
	6): one sketch with a numbered dashed line at every contact with a condition, then one
	numbered block per condition. Conditions are numbered in the order of their first
	assignment; a condition assigned to several contacts gets one number and one block.
	A construction without element widths prints heading and blocks without sketch.
*/
class HyrReportFrameContactCondition1D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameContactCondition1D)
public:
	HyrReportFrameContactCondition1D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameContactCondition1D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	QtVela::TextFrame										m_caption;
	QtVela::TextFrame										m_message;
	HyrReportFrameConstructionView1DHelper					m_sketch;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameContactConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameContactCondition1DH
