#ifndef HyrInterfaceEditDialogH
#define HyrInterfaceEditDialogH

#include <map>
#include <memory>
#include <vector>

#include <QDialog>

namespace HYGRION {
class ClimateCond;
class ClimateModelDataBase;
class Interface;
}

namespace Ui {
class HyrInterfaceEditDialog;
}

/*! The editor of one interface: ID name, type, the surface properties orientation, inclination
	and ambient side, and one page per type for the data of that type (indoor, outdoor and ground
	presets, detailed, external).

	The owner creates the dialog once and calls edit() for each interface; the dialog works on
	the interface it is given, normally a copy, and never changes the project. Each edit() fills
	every page from the interface whatever its type; only the page of the type selected at
	acceptance writes into the interface, after the dialog has cleared all data that belong to
	a type, so an accepted interface holds exactly what its type defines. Orientation and inclination are
	kept only for the types that show them (EngineeringOutdoor and Detailed).

	Each type change lets the dialog grow by 1 % to fit the new page, but never beyond the
	available area of its screen less 40 pixels in either direction.
*/
class HyrInterfaceEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrInterfaceEditDialog(QWidget * parent);
	~HyrInterfaceEditDialog() override;

	/*! Shows the interface, runs the dialog modally and, when the user accepts, overwrites the
		interface with the input and returns true; false leaves it unchanged. 'index' is the
		interface's position in the project's interface list, -1 for one that is not in it; only
		that position is exempt from the unique-name check.
	*/
	bool edit(HYGRION::Interface & iface, int index);

	/*! Fills every field and page from the interface. The interface must stay alive and unchanged
		while the dialog shows it (the preset pages read it again when a preset is chosen).
	*/
	void populateUi(const HYGRION::Interface & iface);
	/*! Writes the input into the interface: name (as typed), type, other side, the data of the
		selected type's page and, for the types that show them, orientation and inclination in
		"Deg". Everything else that belongs to a type is cleared.
	*/
	void storeInput(HYGRION::Interface & iface);
	/*! The acceptance checks: a name that no other interface of the project bears, angles in
		range where they are shown, and the checks of the selected type's page. The first failure
		shows a message box and returns false.
	*/
	bool checkInput();

public slots:
	/*! Closes the dialog with acceptance only when checkInput() passes. */
	void accept() override;

protected:
	void resizeEvent(QResizeEvent * event) override;

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxOtherSideType_currentIndexChanged(int index);
	/*! Turns the engineering interface of the input into a detailed one: adds the generated
		climate and boundary conditions to the project (one edit command each, climate
		conditions first), after writing the data of the standard climates that are computed
		from the location's weather data as CCD files into the folder "climate" beside the
		project file; then shows the detailed interface and closes with acceptance. Refuses
		(a message box, nothing added) when a generated name is taken by a condition of the
		project, the project was never saved, the weather file is missing or unreadable or the
		folder cannot be made; existing CCD files are replaced only when the user agrees.
	*/
	void on_pushButtonConvertToDetailed_clicked();

private:
	/*! The largest size the dialog takes by itself: the available area of its screen less
		40 pixels each way; empty without a screen.
	*/
	QSize largestSize() const;
	/*! Computes the climate model's climates from the location's weather data into the
		conditions of 'ccList', written as CCD files into the folder "climate" beside the project
		file, which the conditions then name. False (after a message box, no file written) when
		the project was never saved, the weather file is missing or unreadable, the folder cannot
		be made, the user keeps existing files, or the list lacks the model's conditions. Throws
		KOR::Exception when the model cannot complete its conditions.
	*/
	bool writeGeneratedClimates(const HYGRION::ClimateModelDataBase & climateModel,
								std::vector<HYGRION::ClimateCond> & ccList);

	Ui::HyrInterfaceEditDialog *	m_ui;
	/*! The interface of the running edit() (not owned); null before the first. */
	HYGRION::Interface *			m_interface = nullptr;
	/*! Its position in the project's interface list; -1 when not in it. */
	int								m_interfaceIndex = -1;
	/*! Interface type to index of its page in the page stack. */
	std::map<int, int>				m_typeToPageIndex;
	/*! Page index to interface type. */
	std::map<int, int>				m_pageIndexToType;
	/*! The detailed interface made by the last conversion, shown until the next populateUi()
		or the end of the edit() that ran the conversion; null otherwise.
	*/
	std::unique_ptr<HYGRION::Interface>	m_convertedInterface;
};

#endif // HyrInterfaceEditDialogH
