#ifndef HyrBoundaryConditionWidgetWindDrivenRainH
#define HyrBoundaryConditionWidgetWindDrivenRainH

#include <string>

#include "HyrBoundaryConditionAbstractWidget.h"

namespace KOR {
class Parameter;
}

namespace Ui {
class HyrBoundaryConditionWidgetWindDrivenRain;
}

/*! Page of driving rain conditions except the ASHRAE 160 model: the Temperature and
	RelativeHumidity rows, the RainFluxNormal row (kind ImposedFlux) or the RainFluxHorizontal,
	WindDirection and WindVelocity rows (kind StandardRainModel), and the exposure coefficient,
	the minimum rain temperature in C and the surface liquid fraction, enabled for every kind.
	Unset parameters show 1, -2 C and 1.
*/
class HyrBoundaryConditionWidgetWindDrivenRain : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetWindDrivenRain(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetWindDrivenRain() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

	/*! Gives the minimum rain temperature (any number) and the surface liquid fraction (1 or
		more) their ranges and error texts. Shared with the ASHRAE 160 page.
	*/
	static void setupRainInputs(QtVela::ValidatingLineEdit * minRainTemperature,
								QtVela::ValidatingLineEdit * surfaceLiquidFraction);
	/*! Shows the parameter in the unit, or 'unsetValue' when the parameter is unset; a set
		parameter whose unit does not convert clears the edit.
	*/
	static void showParameter(QtVela::ValidatingLineEdit * lineEdit, const KOR::Parameter & para,
							  const std::string & unitName, double unsetValue);

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetWindDrivenRain *	m_ui;
};

#endif // HyrBoundaryConditionWidgetWindDrivenRainH
