#ifndef HyrReportFrameInitialCondition2DH
#define HyrReportFrameInitialCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "HyrReportFrameConditionSketches2D.h"
#include "HyrReportFrameInitialConditionHelper.h"

/*! The initial conditions of a two-dimensional construction in the input report (frame kind
	7): the overview of the assigned conditions, then per condition a sketch in which only its
	areas are shown (unless the sketch has stored settings), followed by its numbered block.
*/
class HyrReportFrameInitialCondition2D : public HyrReportFrameConditionSketches2D {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInitialCondition2D)
public:
	/*! 'report' must be a HyrReportBase with a project. */
	HyrReportFrameInitialCondition2D(QtVela::Report * report, QTextDocument * document);
	~HyrReportFrameInitialCondition2D() override;

	void clearHelpers() override;

	/*! One per printed block, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameInitialConditionHelper>>	m_helpers;

protected:
	Texts texts() const override;
	std::map<QString, QColor> & colors(HyrReportBase & report) const override;
	void setUpSketch(V2D::ConstructionViewSetup2D & sketch, const std::map<QString, QColor> & colors,
					 const QString & name, bool stored) const override;
	void addBlock(const QString & name, const QString & number, QPaintDevice * device, double width) override;
};

#endif // HyrReportFrameInitialCondition2DH
