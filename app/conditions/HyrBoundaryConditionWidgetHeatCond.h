#ifndef HyrBoundaryConditionWidgetHeatCondH
#define HyrBoundaryConditionWidgetHeatCondH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetHeatCond;
}

/*! Page of heat conduction conditions with the kinds SurfaceValue, ImposedFlux, Exchange and
	ExchangeVelocity (the pipe collector has a page of its own): the Temperature, HeatFlux and
	WindVelocity rows, the exchange coefficient (W/m2K), slope (J/m3K) and exponent, and the flow
	mode (integer parameter HeatingCooling). setKind() enables what the kind uses.
*/
class HyrBoundaryConditionWidgetHeatCond : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetHeatCond(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetHeatCond() override;

	void setKind(int kind) override;
	/*! A pipe collector condition leaves the page as it is. */
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetHeatCond *	m_ui;
};

#endif // HyrBoundaryConditionWidgetHeatCondH
