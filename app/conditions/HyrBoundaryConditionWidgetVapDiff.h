#ifndef HyrBoundaryConditionWidgetVapDiffH
#define HyrBoundaryConditionWidgetVapDiffH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetVapDiff;
}

/*! Page of vapour diffusion conditions: air temperature and humidity (relative humidity, or
	vapour pressure with flag UseVaporPressure), the exchange coefficient in s/m (kind Exchange)
	or coefficient, slope and exponent with the wind velocity (kind ExchangeVelocity), and the
	vapour resistance of a surface coating: an sd-value in m or the name of a foil contact
	condition of the project.

	The sd-value edit is enabled only while the kind uses it and "sd-Value" is chosen, so that
	only the chosen one of sd-value and contact condition is stored. A contact-condition name
	that names no foil of the project cannot be shown: the page then shows "sd-Value" and stores
	the name empty.
*/
class HyrBoundaryConditionWidgetVapDiff : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetVapDiff(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetVapDiff() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private slots:
	void on_checkBoxVapPress_toggled(bool checked);
	void on_radioButtonSdValue_toggled(bool checked);

private:
	/*! Enables the sd-value edit and its label while the kind uses them and "sd-Value" is chosen. */
	void updateSdValueEnabled();

	Ui::HyrBoundaryConditionWidgetVapDiff *	m_ui;
	/*! The last kind set is one of the type's (Exchange, ExchangeVelocity): it uses the
		humidity rows and the coating inputs.
	*/
	bool									m_kindOffered = true;
};

#endif // HyrBoundaryConditionWidgetVapDiffH
