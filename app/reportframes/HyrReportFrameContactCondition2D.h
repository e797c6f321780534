#ifndef HyrReportFrameContactCondition2DH
#define HyrReportFrameContactCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "HyrReportFrameConditionSketches2D.h"
#include "HyrReportFrameContactConditionHelper.h"

/*! The contact conditions of a two-dimensional construction in the input report (frame kind
	6): the overview of the assigned conditions, then per condition a sketch in which it is
	highlighted and the others are grey (also with stored sketch settings), followed by its
	numbered block.
*/
class HyrReportFrameContactCondition2D : public HyrReportFrameConditionSketches2D {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameContactCondition2D)
public:
	/*! 'report' must be a HyrReportBase with a project. */
	HyrReportFrameContactCondition2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameContactCondition2D() override;

	void clearHelpers() override;

	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameContactConditionHelper>>	m_helpers;

protected:
	Texts texts() const override;
	std::map<QString, QColor> & colors(HyrReportBase & report) const override;
	void setUpSketch(V2D::ConstructionViewSetup2D & sketch, const std::map<QString, QColor> & colors,
					 const QString & name, bool stored) const override;
	void addBlock(const QString & name, const QString & number, QPaintDevice * device, double width) override;
};

#endif // HyrReportFrameContactCondition2DH
