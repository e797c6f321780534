#ifndef HyrNewProjectWPInterfacesH
#define HyrNewProjectWPInterfacesH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPInterfaces;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined interfaces" of the new-project assistant: which outer side of a
	one-dimensional construction faces outside (wizard field "leftIsOutside"; for a horizontal
	construction the top side).

	In this form the page offers no interfaces yet and storeInterfaces() writes nothing; the
	imported outside side is kept for the page.
*/
class HyrNewProjectWPInterfaces : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPInterfaces(QWidget * parent = nullptr);
	~HyrNewProjectWPInterfaces() override;

	/*! Keeps the outside side of imported construction data. */
	void setLeftIsOutside(bool leftIsOutside);
	/*! True once imported data set the outside side. */
	bool hasImportedLeftIsOutside() const { return m_hasImportedLeftIsOutside; }
	/*! The imported outside side (true until imported data set it). */
	bool importedLeftIsOutside() const { return m_importedLeftIsOutside; }

	/*! Creates the predefined interfaces; writes nothing yet. */
	void storeInterfaces(HYGRION::Project & project) const;

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPInterfaces *	m_ui;
	/*! Imported construction data preset the outside side. */
	bool							m_hasImportedLeftIsOutside = false;
	/*! The preset value. */
	bool							m_importedLeftIsOutside = true;
};

#endif // HyrNewProjectWPInterfacesH
