#ifndef HyrBoundaryConditionWidgetShortWaveRadiationH
#define HyrBoundaryConditionWidgetShortWaveRadiationH

#include "HyrBoundaryConditionAbstractWidget.h"

class QComboBox;

namespace Ui {
class HyrBoundaryConditionWidgetShortWaveRadiation;
}

/*! Page of short-wave radiation conditions: an imposed flux oriented to the wall (kind
	ImposedFlux, row SWRadiationImposed) or the loads of the climate location (kind
	StandardRadiationModel), and the surface absorption coefficient with its presets.
*/
class HyrBoundaryConditionWidgetShortWaveRadiation : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetShortWaveRadiation(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetShortWaveRadiation() override;

	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

	/*! Appends the nine absorption coefficient presets (translated text, value as item data);
		items already in the list stay. Shared with the interface editor.
	*/
	static void fillAbsorptionPresets(QComboBox * combo);

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private:
	Ui::HyrBoundaryConditionWidgetShortWaveRadiation *	m_ui;
};

#endif // HyrBoundaryConditionWidgetShortWaveRadiationH
