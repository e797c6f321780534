#ifndef HyrReportFrameFieldCondition2DH
#define HyrReportFrameFieldCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a two-dimensional construction in the input report
	(frame kind 8): an overview table of the assigned conditions with their colours, then per condition a
	sketch in which only its areas are shown, followed by its numbered block. The names are
	sorted case-sensitively when the frame is made; name k (from 0) has sketch number k + 1.
*/
class HyrReportFrameFieldCondition2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameFieldCondition2D)
public:
	/*! 'report' must be a HyrReportBase with a project. */
	HyrReportFrameFieldCondition2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameFieldCondition2D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	/*! The assigned field conditions, sorted. */
	QStringList															m_names;
	QtVela::TextFrame													m_caption;
	QtVela::TextFrame													m_message;
	QtVela::Table														m_overview;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameFieldCondition2DH
