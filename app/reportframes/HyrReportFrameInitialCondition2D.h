#ifndef HyrReportFrameInitialCondition2DH
#define HyrReportFrameInitialCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameInitialConditionHelper.h"

/*! The initial conditions of a two-dimensional construction in the input report (frame kind
	7): an overview table of the assigned conditions with their colours, then per condition a
	sketch in which only its areas are shown, followed by its numbered block. The names are
	sorted case-sensitively when the frame is made; name k (from 0) has sketch number k + 1.
*/
class HyrReportFrameInitialCondition2D : public HyrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInitialCondition2D)
public:
	/*! 'report' must be a HyrReportBase with a project. */
	HyrReportFrameInitialCondition2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameInitialCondition2D() override;

	/*! Replaces the items of an earlier update. */
	void update(QPaintDevice * device, double width) override;
	int numberOfSketches() const override;

	/*! Deletes the helpers of the last update. */
	void clearHelpers();

	/*! The assigned initial conditions, sorted. */
	QStringList															m_names;
	QtVela::TextFrame													m_caption;
	QtVela::TextFrame													m_message;
	QtVela::Table														m_overview;
	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameInitialConditionHelper>>	m_helpers;
};

#endif // HyrReportFrameInitialCondition2DH
