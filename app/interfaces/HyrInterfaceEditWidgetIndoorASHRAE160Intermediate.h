#ifndef HyrInterfaceEditWidgetIndoorASHRAE160IntermediateH
#define HyrInterfaceEditWidgetIndoorASHRAE160IntermediateH

#include <memory>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"

namespace CHL {
class LineSeriesContentModel;
}

namespace HYGRION {
class InterfaceDataIndoorASHRAE160Intermediate;
}

namespace Ui {
class HyrInterfaceEditWidgetIndoorASHRAE160Intermediate;
}

/*! The indoor sub-page of the indoor climate after the intermediate method of ASHRAE 160
	(IndoorASHRAE160Intermediate): the indoor humidity follows from the outdoor vapour pressure,
	the moisture generated in the building and its ventilation. The page edits air conditioning,
	the occupancy model (moisture generation from the number of bedrooms, optionally with a
	jetted tub, or a user-defined moisture load), the ventilation (two default rates or a
	user-defined air change rate), the building volume, dehumidification with its upper humidity
	set point and the indoor surface heat and vapour transfer coefficients. Fields that the
	current choices do not use are disabled, and air conditioning disables the whole group of the
	building without HVAC; they are still stored.

	Below the inputs two charts show the indoor temperature and relative humidity that the input
	generates from the project's location climate. A new page shows the defaults and a first
	preview; every choice and every valid edit (600 ms after the last keystroke) runs the
	preview.

	The record m_modelData holds the values of the last populateUi() or of the last input that
	passed readInput(). storeInput() writes type, other side (SideIndoor), the indoor climate
	type, occupancy and ventilation, the flags "UseIndoorCooling", "ASHRAE160Dehumidify" and
	"ASHRAE160JettedTub" and the parameters "CustomIndoorHeatTransferCoefficient" (W/m2K),
	"CustomIndoorVaporTransferCoefficient" (s/m), "ASHRAE160Bedrooms" (---),
	"ASHRAE160MoistureGenerationRate" (g/h), "ASHRAE160BuildingVolume" (m3),
	"ASHRAE160AirChangeRate" (1/h) and "ASHRAE160HumiditySetpoint" (%), whatever the choices.
	GUI thread only.
*/
class HyrInterfaceEditWidgetIndoorASHRAE160Intermediate : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetIndoorASHRAE160Intermediate(QWidget * parent);
	~HyrInterfaceEditWidgetIndoorASHRAE160Intermediate() override;

	/*! Shows the interface's values (the page's defaults where it holds none; an unset
		"UseIndoorCooling" is off), then runs one preview. A stored parameter whose unit does not
		convert leaves the operation.
	*/
	void populateUi(const HYGRION::Interface & iface) override;
	void storeInput(HYGRION::Interface & iface) override;
	/*! Heat and vapour coefficient, air change (user-defined ventilation), building volume,
		humidity set point (dehumidification) and moisture load (user-defined occupancy), in this
		order: the first invalid one is refused with "Input error" and the field's message.
	*/
	bool checkInput() override;

	/*! Puts the record and the inputs back to the defaults and runs the preview. */
	void resetToDefaults();

private slots:
	/*! A line edit reported a valid value after its delayed update: runs the preview. */
	void onInputEdited();
	void on_checkBoxAirConditioning_clicked();
	void on_comboBoxOccupancyType_currentIndexChanged(int index);
	void on_comboBoxVentilationMode_currentIndexChanged(int index);
	void on_checkBoxDehumidification_clicked();
	void on_spinBoxBedrooms_valueChanged(int value);
	void on_checkBoxJettedTub_clicked();

private:
	/*! One preview run from the current input and the project's location climate. */
	void updateASHRAE160View();
	/*! Shows or hides the two charts. */
	void setResultChartsVisible(bool visible);
	/*! Fills m_modelData from the interface: its settings, the page's defaults where it holds
		none.
	*/
	void modelDataFromInterface(const HYGRION::Interface & iface);
	/*! True when the fields the current choices need are valid; then the record takes the
		input (else it is left as it is).
	*/
	bool readInput(HYGRION::InterfaceDataIndoorASHRAE160Intermediate & record) const;
	/*! The enabling rules of each input. */
	void applyAirConditioning();
	void applyOccupancy();
	void applyVentilation();
	void applyDehumidification();
	/*! A preview after a change of the input, unless populateUi() or resetToDefaults() fill
		the page.
	*/
	void inputChanged();

	bool isUserDefinedOccupancy() const;
	bool isUserDefinedVentilation() const;
	bool hasDehumidification() const;

	Ui::HyrInterfaceEditWidgetIndoorASHRAE160Intermediate *					m_ui;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *												m_interface = nullptr;
	/*! The page's record of its input: moisture load in g/h, set point in %. */
	std::unique_ptr<HYGRION::InterfaceDataIndoorASHRAE160Intermediate>		m_modelData;
	/*! Chart models (owned). */
	CHL::LineSeriesContentModel *											m_indoorTemperatureModel;
	CHL::LineSeriesContentModel *											m_indoorRelativeHumidityModel;
	/*! What the fields were given, so that unchanged fields keep their exact numbers. */
	HyrShownNumber															m_shownHeatTransfer;
	HyrShownNumber															m_shownVaporTransfer;
	HyrShownNumber															m_shownAirChange;
	HyrShownNumber															m_shownMoistureLoad;
	HyrShownNumber															m_shownBuildingVolume;
	HyrShownNumber															m_shownHumiditySetpoint;
	/*! True while populateUi() or resetToDefaults() fill the inputs: the slots then only apply
		their enabling rules, and one preview follows at the end.
	*/
	bool																	m_filling = false;
};

#endif // HyrInterfaceEditWidgetIndoorASHRAE160IntermediateH
