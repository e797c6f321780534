#ifndef HyrBoundaryConditionWidgetSolutionContactH
#define HyrBoundaryConditionWidgetSolutionContactH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetSolutionContact;
}

/*! Page of solution contact conditions: the rows of the water contact page (Temperature, and
	PressureHead or WaterFlux by kind) and the SolutionConcentration row, which every kind
	requires. No parameters.
*/
class HyrBoundaryConditionWidgetSolutionContact : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetSolutionContact(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetSolutionContact() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetSolutionContact *	m_ui;
};

#endif // HyrBoundaryConditionWidgetSolutionContactH
