#ifndef HyrNewProjectWPInterfacesH
#define HyrNewProjectWPInterfacesH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPInterfaces;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined interfaces" of the new-project assistant: an indoor interface
	(DIN 4108-3 or one of two WTA 6.2 indoor climates) and an outdoor interface (DIN 4108-3 or
	the dynamic outdoor climate with surface orientation and inclination), and which outer side
	of a one-dimensional construction faces outside (wizard field "leftIsOutside"; for a
	horizontal construction the top side).

	The page reads the fields "geometryType" and "locationSetType" (no location data: the page
	starts with skip checked) and "locationHasRain": while the dynamic outdoor climate, whose
	driving rain needs rain data, is chosen for a location without them, a note says so. After Finish the wizard calls storeInterfaces(), which creates
	the interfaces "Inside" and "Outside" and, for a wall or a horizontal construction, assigns
	them to its two outer sides, mirroring the grid first when the outside is the other side.
*/
class HyrNewProjectWPInterfaces : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPInterfaces(QWidget * parent = nullptr);
	~HyrNewProjectWPInterfaces() override;

	/*! Applies skip, the geometry-dependent texts and enabling and the imported outside side;
		on every forward entry.
	*/
	void initializePage() override;
	/*! Unless skipped: the orientation must lie in 0-360 Deg and the inclination in 0-180 Deg
		(disabled fields pass); a message box tells which one does not.
	*/
	bool validatePage() override;

	/*! Keeps the outside side of imported construction data; it is applied on every entry. */
	void setLeftIsOutside(bool leftIsOutside);
	/*! True once imported data set the outside side. */
	bool hasImportedLeftIsOutside() const { return m_hasImportedLeftIsOutside; }
	/*! The imported outside side (true until imported data set it). */
	bool importedLeftIsOutside() const { return m_importedLeftIsOutside; }

	/*! Mirrors a one-dimensional construction whose outside is on the other side, appends the
		interfaces "Inside" and "Outside" (translated) with their climate models and assigns them
		to the outer sides of a wall or horizontal construction. Nothing when skipped. Errors of
		the interface models reach the caller.
	*/
	void storeInterfaces(HYGRION::Project & project) const;

private slots:
	void on_checkBoxSkip_toggled(bool checked);
	void on_radioButtonOutsideFull_toggled(bool checked);
	void on_checkBoxLeftSideOutside_toggled(bool checked);

private:
	/*! The geometry type of the wizard field. */
	int geometryType() const;
	/*! Shows the note on missing rain data when it applies. */
	void updateRainNote();

	/*! The form; owned. */
	Ui::HyrNewProjectWPInterfaces *	m_ui;
	/*! Imported construction data preset the outside side. */
	bool							m_hasImportedLeftIsOutside = false;
	/*! The preset value. */
	bool							m_importedLeftIsOutside = true;
};

#endif // HyrNewProjectWPInterfacesH
