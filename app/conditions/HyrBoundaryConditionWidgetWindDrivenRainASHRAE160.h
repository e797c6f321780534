#ifndef HyrBoundaryConditionWidgetWindDrivenRainASHRAE160H
#define HyrBoundaryConditionWidgetWindDrivenRainASHRAE160H

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetWindDrivenRainASHRAE160;
}

/*! Page of driving rain conditions with the ASHRAE 160 model: the Temperature,
	RelativeHumidity, RainFluxHorizontal, WindDirection and WindVelocity rows, the rain exposure
	and deposition factors with their presets (0 is accepted), the minimum rain temperature in C
	and the surface liquid fraction. Unset parameters show 1, 0.5, -2 C and 1.
*/
class HyrBoundaryConditionWidgetWindDrivenRainASHRAE160 : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetWindDrivenRainASHRAE160(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetWindDrivenRainASHRAE160() override;

	/*! The page serves one kind: nothing to do. */
	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetWindDrivenRainASHRAE160 *	m_ui;
};

#endif // HyrBoundaryConditionWidgetWindDrivenRainASHRAE160H
