#ifndef HyrBoundaryConditionWidgetLongWaveRadiationH
#define HyrBoundaryConditionWidgetLongWaveRadiationH

#include "HyrBoundaryConditionAbstractWidget.h"

class QComboBox;

namespace Ui {
class HyrBoundaryConditionWidgetLongWaveRadiation;
}

/*! Page of long-wave radiation conditions: an imposed flux (kind ImposedFlux, row
	LWRadiationFlux) or the components (kind LongWaveComponents: atmospheric counter radiation
	and, with the check box, the emission of the surrounding ground, flag IncludeGround), and the
	surface emission coefficient with its presets.
*/
class HyrBoundaryConditionWidgetLongWaveRadiation : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetLongWaveRadiation(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetLongWaveRadiation() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

	/*! Appends the eleven emission coefficient presets (translated text, value as item data);
		items already in the list stay. Shared with the interface editor.
	*/
	static void fillEmissivityPresets(QComboBox * combo);

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private slots:
	void on_checkBoxGroundEmission_toggled(bool checked);

private:
	Ui::HyrBoundaryConditionWidgetLongWaveRadiation *	m_ui;
};

#endif // HyrBoundaryConditionWidgetLongWaveRadiationH
