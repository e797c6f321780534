#ifndef HyrReportFrameContactCondition2DH
#define HyrReportFrameContactCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameContactConditionHelper.h"

/*! The contact conditions of a two-dimensional construction in the input report (frame kind
	6): an overview table of the assigned conditions with their colours, then per condition a
	sketch in which it is highlighted and the others are grey, followed by its block. The names
	are sorted case-sensitively when the frame is made; name k (from 0) has sketch number k + 1.
*/
class HyrReportFrameContactCondition2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameContactCondition2D)
public:
	/*! 'report' must be a HyrReportBase with a project. */
	HyrReportFrameContactCondition2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameContactCondition2D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	/*! The assigned contact conditions, sorted. */
	QStringList												m_names;
	QtVela::TextFrame										m_caption;
	QtVela::TextFrame										m_message;
	QtVela::Table											m_overview;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameContactConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameContactCondition2DH
