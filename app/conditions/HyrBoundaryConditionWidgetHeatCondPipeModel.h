#ifndef HyrBoundaryConditionWidgetHeatCondPipeModelH
#define HyrBoundaryConditionWidgetHeatCondPipeModelH

#include "HyrBoundaryConditionAbstractWidget.h"

namespace Ui {
class HyrBoundaryConditionWidgetHeatCondPipeModel;
}

/*! Page of heat conduction conditions with the pipe collector model: a pipe with a flowing fluid
	running through the construction.

	Three pipe model types (item data of the type box): 1 supply temperature as defined
	parameter (Temperature, MassFlowRate, HeatTransferCoefficient, fixed heat capacity),
	2 supply temperature by the adaptive model (Temperature, MassFlowRate, water with an optional
	glycol; flag FluidSettingsHeatPipe) and 0 heat loss defined (MassFlowRate,
	HeatTransferCoefficient, Power, fixed heat capacity). For the types 1 and 2 the inlet may be
	fed by the return temperature of another interface's pipe: then the supply temperature,
	mass flow and heat capacity are taken from there and their inputs are disabled. The type is
	derived from a condition: a Power reference means type 0, else the fluid flag type 2, else 1.

	The model fraction is shown in whole per cent from 25 to 100; a stored fraction that the
	spin box cannot show exactly is kept as long as the user does not touch the box.
*/
class HyrBoundaryConditionWidgetHeatCondPipeModel : public HyrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionWidgetHeatCondPipeModel(QWidget * parent = nullptr);
	~HyrBoundaryConditionWidgetHeatCondPipeModel() override;

	/*! The page serves one type and kind: nothing to do. */
	void setKind(int kind) override;
	void populateUi(const HYGRION::BoundaryCond & bc) override;
	/*! Also false while the coupling is checked and no interface is chosen: a message box says
		what is missing (no other interface with a pipe collector, or none selected).
	*/
	bool checkInput() override;
	void storeInput(HYGRION::BoundaryCond & bc) override;

public slots:
	void onClimateConditionEdited(int ccType, const QString & newName);

private slots:
	void on_comboBoxPipeModelType_currentIndexChanged(int index);
	void on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(int state);
	void on_comboBoxGlycolKind_currentIndexChanged(int index);

private:
	/*! Shows the glycol inputs (true) or the fixed heat capacity (false). */
	void setGlycolInputVisible(bool glycol);
	/*! Item data of the current pipe model type, 0 without a current entry. */
	int currentPipeModelType() const;

	Ui::HyrBoundaryConditionWidgetHeatCondPipeModel *	m_ui;
	/*! The pipe model type (0, 1 or 2) last taken from the type box. */
	int													m_pipeModelType = 1;
};

#endif // HyrBoundaryConditionWidgetHeatCondPipeModelH
