#ifndef HyrBoundaryConditionWidgetWaterContactH
#define HyrBoundaryConditionWidgetWaterContactH

#include "HyrBoundaryConditionAbstractWidget.h"

class HyrCCSelectorWidget;

namespace Ui {
class HyrBoundaryConditionWidgetWaterContact;
}

/*! Page of water contact conditions: the Temperature row and either the PressureHead row
	(kinds SurfaceValue and HydrostaticProfile) or the WaterFlux row (kind ImposedFlux). No
	parameters.
*/
class HyrBoundaryConditionWidgetWaterContact : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetWaterContact(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetWaterContact() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

	/*! Enables the PressureHead row for kinds SurfaceValue and HydrostaticProfile and the
		WaterFlux row for kind ImposedFlux; for any other kind both are disabled. Shared with the
		solution contact page.
	*/
	static void enableContactRows(HyrCCSelectorWidget * selector, int kind);

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetWaterContact *	m_ui;
};

#endif // HyrBoundaryConditionWidgetWaterContactH
