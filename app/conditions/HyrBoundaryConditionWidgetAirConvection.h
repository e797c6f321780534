#ifndef HyrBoundaryConditionWidgetAirConvectionH
#define HyrBoundaryConditionWidgetAirConvectionH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetAirConvection;
}

/*! Page of air convection conditions (kind Exchange): the GasPressure, Temperature,
	RelativeHumidity and VOCDensity rows and the exchange coefficient in s/m. The humidity and
	VOC rows are optional: checked only when the user entered something new.
*/
class HyrBoundaryConditionWidgetAirConvection : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetAirConvection(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetAirConvection() override;

	/*! The page has one kind: nothing to do. */
	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetAirConvection *	m_ui;
};

#endif // HyrBoundaryConditionWidgetAirConvectionH
