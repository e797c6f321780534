#ifndef HyrNewProjectWPMaterialsH
#define HyrNewProjectWPMaterialsH

#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QWizardPage>

#include <HYGRION_MaterialReference.h>
#include <HYGRION_Materials.h>

#include "HyrMaterialDBEntry.h"
#include "HyrWizardSeedMaterial.h"

namespace Ui {
	class HyrNewProjectWPMaterials;
}

/*! Page "Material setup" of the new-project assistant: the material references of the new
	project, taken over from the material database dialog, replaced and recoloured by the user.

	Preset from imported construction data, the page starts with one row per imported material
	and shows how well that material matched a database material; Next stays disabled until each
	imported row refers to a database material usable for hygrothermal calculations. Further rows
	("additional" rows) are not checked. Nothing removes a row; going back keeps the list
	(cleanupPage() does nothing). The list is written into the project only by storeMaterials().

	Uses the main window's material database dialog and the material lists and database
	directories of the settings. GUI thread only.
*/
class HyrNewProjectWPMaterials : public QWizardPage {
	Q_OBJECT
public:
	/*! How the source ID of an imported material matched the material databases. */
	enum idMatch_t {
		IM_NoSourceId,			///< the material has no source ID (0)
		IM_IdNotFound,			///< no database material has the ID
		IM_NotHygrothermal,		///< found, but not usable for hygrothermal calculations
		IM_Hygrothermal			///< found and usable for hygrothermal calculations
	};

	/*! One imported material: the importer's record and the display name it proposed. */
	struct ImportedMaterial : public HyrWizardSeedMaterial {
		ImportedMaterial() = default;
		explicit ImportedMaterial(const HyrWizardSeedMaterial & material) :
			HyrWizardSeedMaterial(material), m_importedReferenceName(material.m_materialReference.m_displayName)
		{}
		/*! Display name of the reference as imported; the row is unchanged while its reference
			has this name.
		*/
		std::string		m_importedReferenceName;
	};

	explicit HyrNewProjectWPMaterials(QWidget * parent = nullptr);
	~HyrNewProjectWPMaterials() override;

	/*! Keeps the list when the user goes back. */
	void cleanupPage() override;
	/*! False while an imported row's reference is no hygrothermal database material; otherwise
		true when the list is not empty.
	*/
	bool isComplete() const override;

	/*! Replaces the list by one row per imported material with the proposed reference. */
	void setImportedMaterials(const std::vector<HyrWizardSeedMaterial> & materials);
	/*! The rows' references, in table order. */
	const std::vector<HYGRION::MaterialReference> & materialReferences() const { return m_materialReferences; }
	/*! For each imported row: display name as imported -> display name of the row's reference
		now (a later row wins for equal imported names); empty without imported rows.
	*/
	std::map<std::string, std::string> materialNameMapping() const;
	/*! Replaces the project's material references by a copy of the list. */
	void storeMaterials(HYGRION::Materials & materials) const;

	/*! The status text of a row (the table's column 2); an additional row that is no
		hygrothermal database material says why: "Invalid selection (<reason>)".
	*/
	QString statusText(int row) const;
	/*! How the imported material's source ID matched the databases. */
	static idMatch_t idMatchStatus(const ImportedMaterial & material);
	/*! The database entry whose file is the reference's file ("${<placeholder of kind>}/" and
		the path inside the database directory of 'databaseKind', 0 built-in, 1 user); null when
		there is none.
	*/
	static const HyrMaterialDBEntry * findDBMaterial(const std::vector<HyrMaterialDBEntry> & database, int databaseKind,
													 const HYGRION::MaterialReference & ref);
	/*! The database entry of the reference: from the built-in database, else from the user
		database; null when neither has it.
	*/
	static const HyrMaterialDBEntry * dbMaterial(const HYGRION::MaterialReference & ref);
	/*! True when the reference is a database material usable for hygrothermal calculations. */
	static bool isHygrothermalDBMaterial(const HYGRION::MaterialReference & ref);
	/*! Why the reference cannot be used for a hygrothermal calculation, in the program's
		language: not in the databases; a thermal-only material ("thermal data only: no moisture
		storage", or "no moisture transport"); else the material editor's words for the
		first error of its check that the editor describes.
	*/
	static QString notHygrothermalReason(const HYGRION::MaterialReference & ref);

public slots:
	/*! A material taken over in the database dialog: replaces the row the dialog was opened
		for (once), otherwise appended as a new row.
	*/
	void materialAdded(HYGRION::MaterialReference matRef);

private slots:
	/*! Waits for the reading of the material databases, then opens the dialog for the table's
		current row.
	*/
	void on_pushButtonOpenMaterialDB_clicked();
	/*! Colour column: picks a new colour; other columns: opens the dialog for the row. */
	void on_tableWidgetMaterials_cellDoubleClicked(int row, int column);

private:
	/*! Rebuilds every row of the table from the list. */
	void updateTable();
	/*! Runs the database dialog: with the similar-material search of an imported row, else with
		reset filters; materials taken over reach materialAdded().
	*/
	void openMaterialDB(int row);
	/*! Replaces the row's reference and selects the row; nothing for an invalid row. */
	void replaceMaterial(int row, const HYGRION::MaterialReference & ref);

	/*! The form; owned. */
	Ui::HyrNewProjectWPMaterials *				m_ui;
	/*! The rows' references, in table order; never shorter than m_importedMaterials. */
	std::vector<HYGRION::MaterialReference>		m_materialReferences;
	/*! One record per imported material; record i belongs to row i. */
	std::vector<ImportedMaterial>				m_importedMaterials;
	/*! Row whose reference the database dialog replaces; -1 while it appends. */
	int											m_currentRow = -1;
};

#endif // HyrNewProjectWPMaterialsH
