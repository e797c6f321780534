#ifndef HyrMaterialDBWidgetH
#define HyrMaterialDBWidgetH

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include <HYGRION_MaterialReference.h>

#include <MM_Utils.h>

namespace Ui {
	class HyrMaterialDBWidget;
}

namespace MM {
	class Material;
}

class HyrMaterialDBTableModel;
class HyrMaterialDBProxyModel;
class HyrMaterialEditDialog;

/*! The modal dialog "Material database": the built-in and the user material database of the
	settings as one sortable, filterable table (HyrMaterialDBTableModel behind
	HyrMaterialDBProxyModel), the comments, producer data sheet and dates of the selected
	material, on request the charts of its storage and transport functions, and the search for
	the materials closest to given base parameters.

	The main window keeps one instance for the whole run. Every exec() re-reads the stored column
	widths and filter states (settings group "MaterialDBWidget"), rebuilds the capability icons
	and the used-in-project marks and starts without selection; every end of exec() stores the
	table settings. Filters, similarity fields and models stay between runs.

	Row addressing: a source row below the number of built-in materials is that built-in entry,
	any other source row is user entry (row - number of built-in entries).

	The tool buttons manage the user material database: a new material, a copy of the selected
	one, editing or viewing the selected one in the material editor, and removing a user
	material file. Every user material file lies directly in the user database folder and carries
	its ID after the last '_' of its name. The user list of the settings and the table follow
	each change at once; the folders are not read again. The file dialog, questions, message
	boxes and the editor dialog go through virtual functions, which a test may answer.
*/
class HyrMaterialDBWidget : public QDialog {
	Q_OBJECT
public:
	explicit HyrMaterialDBWidget(QWidget * parent = nullptr);
	~HyrMaterialDBWidget() override;

	/*! Prepares the table (settings, icons, used-in-project marks, no selection) and runs the
		dialog modally; stores the table settings afterwards.
	*/
	int exec() override;

	/*! Category "All", no name filter, deprecated materials hidden, similar-material search off
		(its fields 0), simulation type hygrothermal.
	*/
	void resetFilters();

	/*! Presets a similar-material search for a material row of the new-project wizard: resets
		the filters, writes the name into the name field (it does not filter until the user edits
		it) and selects the simulation type; when any of the six values is above 0 the search is
		switched on with these targets and run. Density in kg/m3, conductivity in W/mK, µ, Aw in
		kg/m2s05, the moisture contents in m3/m3.
	*/
	void setupSimilaritySearch(const QString & name, double rho, double lambda, double mu, double aw,
							   double theta80, double thetaEff, bool hygrothermal);
	/*! As above for a record with the members m_name, m_rho, m_lambda, m_mu, m_Aw, m_theta80 and
		m_thetaEff.
	*/
	template <typename MaterialRow>
	void setupSimilaritySearch(const MaterialRow & row, bool hygrothermal) {
		setupSimilaritySearch(row.m_name, row.m_rho, row.m_lambda, row.m_mu, row.m_Aw, row.m_theta80,
							  row.m_thetaEff, hygrothermal);
	}

	/*! The sum of the capability bits of the checked capability boxes: 1 thermal, 2 vapour,
		4 liquid, 8 air flow, 16 salt, 32 VOC.
	*/
	int capabilityMask() const;

	/*! The targets last handed to the models (all -1 while the search is off). */
	const MM::BaseParameter & similarityTarget() const { return m_similarityTarget; }
	/*! The distance limit last handed to the models (1e25 while the search is off). */
	double similarityLimit() const { return m_similarityLimit; }

signals:
	/*! A database material was imported while no project is open. */
	void materialAddedFromDB(HYGRION::MaterialReference matRef);

private slots:
	void on_comboBoxCategory_currentIndexChanged(int index);
	void on_lineEditName_textEdited(const QString & arg1);
	void on_pushButtonClose_clicked();
	/*! Updates buttons, text views and charts for the selected row; the arguments are not read. */
	void onMaterialSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void on_checkBoxShowMateriaData_toggled(bool checked);
	void on_comboBoxLanguage_currentIndexChanged(int index);
	void on_checkBoxShowDeprcated_toggled(bool checked);
	void checkBoxCapabilitiesClicked();
	void on_radioButtonThermalSimulation_toggled(bool checked);
	void on_radioButtonHygrothermalSimulation_toggled(bool checked);
	/*! Writes column widths and filter states into the settings group "MaterialDBWidget". */
	void saveTabelSettings();
	/*! Reads them back; a setting that is missing keeps the current state. */
	void readTabelSettings();
	void on_checkBoxSearchSimilar_clicked(bool checked);
	/*! Runs the similar-material search with the values of the six fields. */
	void paraSimilarMaterialEditingFinished();
	void on_pushButtonUpdateSimilarity_clicked();
	void on_spinBoxSimilarMaterialsNumber_valueChanged(int arg1);
	void on_pushButtonHelp_clicked();
	/*! Writes the materials of all visible rows, in view order, to a CSV file chosen by the user. */
	void on_pushButtonExportList_clicked();
	/*! Imports the selected material into the project, or hands it to materialAddedFromDB()
		while no project is open.
	*/
	void on_pushButtonImport_clicked();
	/*! Imports the double-clicked material, only while a project is open. */
	void on_tableViewMaterialDB_doubleClicked(const QModelIndex & index);

	/*! A new material in a new file of the user database, edited in the material editor. */
	void on_toolButtonAdd_clicked();
	/*! The selected material (read from its file again) in a new file of the user database. */
	void on_toolButtonDuplicate_clicked();
	/*! The selected material (read from its file again) in the material editor; a built-in
		material cannot be saved there.
	*/
	void on_toolButtonModify_clicked();
	/*! The selected material (read from its file again) in the material editor, read-only. */
	void on_toolButtonViewMaterial_clicked();
	/*! Deletes the file of the selected user material after asking and takes it off the list. */
	void on_toolButtonRemove_clicked();

protected:
	/*! Asks for a file to save (non-native when the settings say so); empty when cancelled. */
	virtual QString getSaveFileName(QWidget * parent, const QString & caption, const QString & directory,
									const QString & filter);
	/*! Asks a question with Yes and No; true for Yes. */
	virtual bool askQuestion(const QString & title, const QString & text);
	/*! A critical message box with the single button Ok. */
	virtual void showCritical(const QString & title, const QString & text);
	/*! The settings' information box that the user may switch off for good. */
	virtual void showDoNotShowAgainMessage(const QString & dialogId, const QString & title, const QString & text);
	/*! A new material editor dialog with this browser as parent (called once). */
	virtual HyrMaterialEditDialog * createMaterialEditDialog();

private:
	/*! True when the settings hold column widths (they are read only then). */
	bool hasStoredColumnWidths() const;
	/*! Sizes every column to its header and texts, a column at most two fifths of the dialog
		wide (so that one very long name leaves the other columns in view).
	*/
	void fitColumnsToContents();
	/*! Widens the columns that are too narrow for the row of the model's row 'sourceRow', now
		shown bold as a material used in the project (bold texts take more room), up to two
		fifths of the dialog's width; no column gets narrower.
	*/
	void widenColumnsForUsedMaterial(int sourceRow);
	/*! Runs onMaterialSelectionChanged() without selection, after a reset of the models. */
	void refreshSelectionState();
	/*! Hands the targets and the limit to the proxy and the table model. */
	void setSimilarity(const MM::BaseParameter & target, double limit);
	/*! Hands no targets (all -1) and the limit 1e25 to both models: no similarity filter. */
	void clearSimilarity();
	/*! The comments view's HTML of the material of a source row. */
	QString commentsHtml(int sourceRow) const;
	/*! The dates view's HTML of the material of a source row. */
	QString datesHtml(int sourceRow) const;

	/*! The material of the selected row read from its file again (the list holds it prepared
		for calculation), and its file name in placeholder form; false (with a message when the
		file cannot be read) without a selected row.
	*/
	bool selectedMaterial(MM::Material & material, QString & fileName);
	/*! Asks for the name of a new file in the user database and puts the material ID into it:
		the ID after the last '_' of the name, or the next free user ID. Returns the file name
		(relative to the user database folder), or an empty text when none was chosen or the
		name is refused (with a message).
	*/
	QString selectNewUserMaterialFileName(QWidget * parent);
	/*! Edits the material in the file 'fileName' (placeholder form) in the material editor; a
		written file is checked and its entry of the user list replaced or appended, and the
		table shows it selected.
	*/
	void editUserMaterial(const QString & fileName, const MM::Material & material);
	/*! The editor dialog, created on first use with editorLanguage(). */
	HyrMaterialEditDialog * materialEditDialog();
	/*! The language of the settings ("LangID"), else the one the program runs in. */
	static QString editorLanguage();
	/*! The absolute path of a file name in placeholder form. */
	static QString absoluteDatabasePath(const QString & fileName);
	/*! Rebuilds the table from the lists. */
	void updateTable();
	/*! A reference to the material of the source row ("<name> [<ID>]", the file in placeholder
		form, colour and hatch code of the material): added to the open project after the user
		confirmed it in the reference dialog (refused when the project refers to that file path
		already), or emitted with materialAddedFromDB() without a project. The row is marked as
		used in the project.
	*/
	void importMaterial(int sourceRow);

	/*! The form. Owned. */
	Ui::HyrMaterialDBWidget *	m_ui;
	/*! The table of both databases; child of the dialog. */
	HyrMaterialDBTableModel *	m_tableModel;
	/*! Filter and sort layer over m_tableModel; child of the dialog. */
	HyrMaterialDBProxyModel *	m_proxyModel;
	/*! See similarityTarget(). */
	MM::BaseParameter			m_similarityTarget;
	/*! See similarityLimit(). */
	double						m_similarityLimit = 1e25;
	/*! The material editor of the tool buttons; a child, created on first use. */
	HyrMaterialEditDialog *		m_materialEditDialog = nullptr;
};

#endif // HyrMaterialDBWidgetH
