#ifndef HyrContactConditionEditDialogH
#define HyrContactConditionEditDialogH

#include <vector>

#include <QDialog>

#include <HYGRION_ContactCond.h>

#include <MM_Material.h>

#include "HyrInputSnapshot.h"

class QComboBox;

namespace Ui {
class HyrContactConditionEditDialog;
}

namespace CHL {
class LineSeriesContentModel;
}

namespace QtVela {
class ValidatingLineEdit;
}

/*! The editor of one contact condition: name, type, kind and the page of the type (additional
	resistances, a foil with constant sd-value, an adaptive foil with its sd(rh) chart, the
	exchange at an air/material boundary, a VOC mass transfer coefficient).

	The foils come from the three foil lists of HyrSettings, copied at the start of every edit(),
	so that a catalogue re-read while the dialog is open changes nothing under it. A stored foil
	name that no catalogue entry shows is offered as an entry of its own: keeping it keeps the
	condition's own sd-value, or its own sd functions and parameters.

	The owner (the contact condition list) creates the dialog once and calls edit() for each
	condition; the dialog never changes the project, the owner pushes the undo command after an
	accepted edit.

	Round trip: edit() notes what every input showed after filling. A condition with a type that
	is accepted without any change is stored exactly as it was handed in. Otherwise the
	condition is rebuilt from the inputs of the chosen type: as long as the type (for the foil
	entries also the kind) stays, an input that still shows what it showed writes back what the
	condition held, an unchanged foil entry the foil name with its sd functions and parameters;
	values of other types are dropped. Of the additional resistances the salt diffusion
	resistance and the vapour diffusion resistance, which have no input, are kept while the type
	stays; a checked vapour row replaces the latter with its sd-value.

	OK refuses an empty or duplicate name, an adaptive foil page without foil and every enabled
	number field of the shown page that holds no valid number.
*/
class HyrContactConditionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrContactConditionEditDialog(QWidget * parent);
	~HyrContactConditionEditDialog() override;

	/*! Fills the dialog from 'kc', runs it modally and, when accepted, overwrites 'kc' with the
		input and returns true; returns false and leaves 'kc' as it was when cancelled. 'index' is
		the position of the condition in the project's list of contact conditions (-1 for a
		condition not in the list); it only exempts the condition from the name check.
	*/
	bool edit(HYGRION::ContactCond & kc, int index);

public slots:
	/*! Checks the input; closes the dialog with acceptance only when every check passes. */
	void accept() override;

private slots:
	/*! A resistance row: its field and unit label follow the check box. */
	void on_checkBoxHeatFlow_clicked(bool checked);
	void on_checkBoxVaporDiffusion_clicked(bool checked);
	void on_checkBoxLiquidWater_clicked(bool checked);
	void on_checkBoxAir_clicked(bool checked);
	/*! Fills the kind list and shows and fills the page of the type. */
	void on_comboBoxType_currentIndexChanged(int index);
	/*! Refills the page of the current type. */
	void on_comboBoxKind_currentIndexChanged(int index);
	/*! A catalogue foil shows its sd-value read-only; "User-defined" and a foil of the condition's
		own leave the number editable.
	*/
	void on_comboBox_FoilName_currentIndexChanged(int index);
	/*! Draws the sd(rh) functions of the chosen adaptive foil. */
	void on_comboBox_FoilNameAdaptive_currentIndexChanged(int index);

private:
	/*! The kind of the current type and kind entry; NUM_KK for a type without kinds. */
	int currentKind() const;
	/*! The catalogue foil of the current entry of the type's foil list (type 1, or type 2 with
		the kind choosing the list); null for "User-defined", a foil of the condition's own, an
		empty list and every other type.
	*/
	const MM::Material * foilMaterial(int type, int kind) const;
	/*! True when the current entry of 'combo' is the condition's own foil. */
	static bool isOwnFoilEntry(const QComboBox * combo);
	/*! Adds the condition's foil name as an entry of its own when 'offered' and no entry shows
		it, then makes the entry showing the name current (with the combo's signals blocked);
		false when no entry shows it.
	*/
	bool selectFoilEntry(QComboBox * combo, bool offered) const;

	void populateKindComboBox(int type);
	void populateResistancesPage();
	void populateFoilPage();
	void populateFoilAdaptivePage();
	void populateAirMatBoundaryPage();
	void populateAirMatVOCTransferPage();

	/*! Writes the input into 'kc' (see the class description). */
	void store(HYGRION::ContactCond & kc) const;
	/*! Writes the input of the current page into 'kc', which holds the name, type and kind. */
	void storeInput(HYGRION::ContactCond & kc) const;
	/*! Parameter 'p' in 'kc': the held one when 'keep' and the condition held it, else the number
		of 'field' with the unit.
	*/
	void storeParameter(HYGRION::ContactCond & kc, HYGRION::ContactCond::para_t p, const QtVela::ValidatingLineEdit * field,
						const char * unit, bool keep) const;
	/*! Flag 'f' in 'kc': the held one when 'keep' and the condition held it, else named with the state. */
	void storeFlag(HYGRION::ContactCond & kc, HYGRION::ContactCond::flag_t f, bool state, bool keep) const;

	/*! The number fields that accept() checks on the current page, in page order (enabled ones only). */
	std::vector<QtVela::ValidatingLineEdit *> fieldsToCheck() const;
	/*! Shows the input error and focuses the widget with its text selected. */
	void refuse(QWidget * input, const QString & message);

	/*! The form; owned. */
	Ui::HyrContactConditionEditDialog *		m_ui;
	/*! The caller's condition during edit(); not owned. */
	HYGRION::ContactCond *					m_contactCond = nullptr;
	/*! Position of the condition in the project's list; -1 for a condition not in the list. */
	int										m_index = -1;
	/*! For each type the kinds that the kind list offers, in list order. */
	std::vector<std::vector<int> >			m_kinds;
	/*! Data of the adaptive foil chart; a child of the dialog. */
	CHL::LineSeriesContentModel *			m_chartModel;
	/*! The condition as handed to edit(). */
	HYGRION::ContactCond					m_heldContactCond;
	/*! What the inputs showed after edit() filled them. */
	HyrInputSnapshot						m_snapshot;
	/*! The foil catalogue as it was at the start of edit(): constant sd-value, one sd(rh)
		function, sd(rh) functions for both directions.
	*/
	std::vector<MM::Material>				m_foilsConstantSd;
	std::vector<MM::Material>				m_foilsSdFunction;
	std::vector<MM::Material>				m_foilsDirectionalSd;
};

#endif // HyrContactConditionEditDialogH
