#ifndef HyrReportFrameFieldCondition1DH
#define HyrReportFrameFieldCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a one-dimensional construction in the input report
	(frame kind 8): one block per field-condition assignment, each with a sketch of its own
	range; a condition assigned to several ranges is printed once per assignment.
*/
class HyrReportFrameFieldCondition1D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameFieldCondition1D)
public:
	HyrReportFrameFieldCondition1D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameFieldCondition1D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	QtVela::TextFrame													m_caption;
	QtVela::TextFrame													m_message;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameFieldCondition1DH
