#ifndef HyrReportFrameInitialCondition1DH
#define HyrReportFrameInitialCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameInitialConditionHelper.h"

/*! The initial state of a one-dimensional construction in the input report (frame kind 7):
	the project's default temperature and relative humidity for the whole construction, then
	one unnumbered block per initial-condition assignment, each with a sketch of its own range.
*/
class HyrReportFrameInitialCondition1D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInitialCondition1D)
public:
	HyrReportFrameInitialCondition1D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameInitialCondition1D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	QtVela::TextFrame														m_caption;
	QtVela::TextFrame														m_subtitle;
	QtVela::Table															m_defaults;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameInitialConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameInitialCondition1DH
