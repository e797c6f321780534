#ifndef HyrMaterialChartTableWidgetH
#define HyrMaterialChartTableWidgetH

#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include <KOR_UnitVector.h>

namespace Ui {
	class HyrMaterialChartTableWidget;
}

namespace CHL {
	class LineSeriesContentModel;
}

namespace MM {
	class Material;
}

class HyrPreparedMaterial;

/*! The editor of one function section of a material: one value table (two for the moisture
	retention function) with a chart beside each, buttons that create, remove, clean up,
	complete and convert the section's function, row and clipboard tools and a small value
	calculator above each table.

	The material editor hands in its working copy of the material with setMaterialFunction()
	and a section (MaterialFunctionType). Every change the user makes to the values goes into
	that copy at once (applyToMaterial()) and is announced by dataChanged(); Create, Complete and
	"Create Kl from Dl" announce themselves with modelCreated(), Remove with modelRemoved().

	The working copy is never prepared for calculation: storage kinds, reference curves, the
	Kirchhoff potential, the unfrozen-water model and the calculator evaluate a copy prepared at
	that moment, so that the material written to the user's file holds only what the user
	entered. Values whose x do not increase strictly are not written: the material keeps its
	previous function, a red note says so and hasInvalidValues() is true until the table is
	valid again.

	\code
	HyrMaterialChartTableWidget * w = new HyrMaterialChartTableWidget(parent);
	w->setMaterialFunction(&m_material, HyrMaterialChartTableWidget::MFT_LiquidConductivity);
	connect(w, &HyrMaterialChartTableWidget::dataChanged, this, &Editor::onMaterialFunctionChanged);
	\endcode

	GUI thread only. Errors of the material library that leave a slot are logged by the
	program's event dispatch.
*/
class HyrMaterialChartTableWidget : public QWidget {
	Q_OBJECT
public:
	/*! The function sections; the numbers are stored by the material editor as item data of
		its section selectors.
	*/
	enum MaterialFunctionType {
		MFT_AirPermeability,					///< 0: Kg(Theta_l)
		MFT_AirPermeabilityLinear,				///< 1: linear model from KG (computed)
		MFT_ThermalConductivityLinear,			///< 2: linear model from LAMBDA (computed)
		MFT_ThermalConductivityMoisture,		///< 3: lambda(Theta_l)
		MFT_ThermalConductivityTemperature,		///< 4: lambda(T)
		MFT_VaporResistancePlus,				///< 5: sd+(rh)
		MFT_VaporResistanceMinus,				///< 6: sd-(rh)
		MFT_MoistureRetention,					///< 7: Theta_l(pC)_de and pC(Theta_l)_de
		MFT_MoistureStorageGauss,				///< 8: GAUSS model (no table)
		MFT_MoistureStorageVanGenuchten,		///< 9: van Genuchten model (no table)
		MFT_SorptionIsotherm,					///< 10: Theta_l(RH)
		MFT_UnfrozenWaterModel,					///< 11: internal mwu(T) model (computed)
		MFT_UnfrozenWaterSpline,				///< 12: mwu(T)
		MFT_LiquidConductivity,					///< 13: lgKl(Theta_l)
		MFT_LiquidDiffusivity,					///< 14: lgDl(Theta_l)
		MFT_KirchhoffPotential,					///< 15: generated Kirchhoff potential (computed)
		MFT_VaporPermeability,					///< 16: lgKv(Theta_l)
		MFT_VaporDiffusionResistanceFactor,		///< 17: mew(RH)
		MFT_VaporPermeabilityStandard,			///< 18: standard model from MEW (computed)
		MFT_InnerEnergy,						///< 19: u(T)
		MFT_NoModel,							///< 20: no model, the widget is hidden
		NUM_MFT									///< 21: not valid
	};
	Q_ENUM(MaterialFunctionType)

	/*! Builds the form and the two chart models; both tables empty, every tool disabled. */
	explicit HyrMaterialChartTableWidget(QWidget * parent = nullptr);
	~HyrMaterialChartTableWidget() override;

	/*! Shows section 'type' of the material (the caller's working copy, not null, which must
		outlive the widget or be replaced): titles, units and headers of the section, then
		updateFromMaterial(). Type 20 hides the widget. Returns false only for a type that is not
		valid (21): the label then reads "Type not valid" and the tables are not reloaded.
	*/
	bool setMaterialFunction(MM::Material * material, MaterialFunctionType type);
	/*! Reloads tables, reference curves, charts, value inputs and buttons from the material for
		the current section; clears the note about invalid values.
	*/
	void updateFromMaterial();
	/*! Stores the read-only state and reloads (updateFromMaterial()). Read-only locks every
		section and disables Create, Remove, Clean up and Complete.
	*/
	void setReadOnly(bool readOnly);
	/*! Writes table 1 (and for section 7 table 2) into the section's function of 'material';
		an empty table removes the function. With 'clearSection' the section's other functions
		(or its whole function group) are removed first. Section 19 rebuilds T(u) afterwards.
		Returns false for a null material or a type above 20, when the x values of a table do not
		increase strictly (nothing is written or removed, hasInvalidValues() becomes true), and
		when T(u) cannot be built (logged as warning); true otherwise, also for sections that
		write nothing.
	*/
	bool applyToMaterial(MM::Material * material, bool clearSection);
	/*! True while the tables hold values that could not be written (x not strictly
		increasing): the material keeps its previous function, and the material editor must not
		save it.
	*/
	bool hasInvalidValues() const { return m_invalidValues; }

	/*! The current section. */
	MaterialFunctionType materialFunctionType() const { return m_type; }

	/*! The description of a section, translated; "Type not valid" for any value outside 0 to 20. */
	static QString functionTypeDescription(MaterialFunctionType type);

	/*! Stores a value typed into a cell of table 1 (x column or y column) of row 'row', writes
		the table into the material and emits dataChanged() when that succeeded. Used by the
		table's item delegate.
	*/
	void setTableValue1(bool xColumn, int row, double value);
	/*! As setTableValue1() for table 2. */
	void setTableValue2(bool xColumn, int row, double value);
	/*! Redraws both charts from the values or, for an empty table, its reference curve. */
	void updateCharts();

	/*! Reads the value pairs of the clipboard text with valuePairsFromText(). */
	bool valuePairsFromClipboard(std::vector<double> & x, std::vector<double> & y, QString & errorText) const;
	/*! Parses a text of tab-separated value pairs, one per line, numbers in the program's
		number locale (blank lines are skipped). True with the pairs in x and y; false with an
		error text (and x and y empty) for fewer than two pairs, a line that is not exactly two
		parts, or a part that is not a finite number.
	*/
	static bool valuePairsFromText(const QString & text, std::vector<double> & x, std::vector<double> & y,
								   QString & errorText);

signals:
	/*! The values of the section were changed and written into the material. */
	void dataChanged(HyrMaterialChartTableWidget::MaterialFunctionType function);
	/*! The function of the section was removed. */
	void modelRemoved(HyrMaterialChartTableWidget::MaterialFunctionType function);
	/*! A function was created, completed or converted. */
	void modelCreated(HyrMaterialChartTableWidget::MaterialFunctionType function);

private slots:
	// section buttons
	void on_pushButtonCreateModel_clicked();
	void on_pushButtonRemoveModel_clicked();
	void on_pushButtonClean_clicked();
	void on_pushButtonComplete_clicked();
	void on_pushButtonConvertDlToKl_clicked();
	void on_pushButtonExportChart_clicked();
	void on_pushButtonCopyData1_clicked();

	// row and clipboard tools
	void on_spinBoxRowCount1_valueChanged(int rows);
	void on_spinBoxRowCount2_valueChanged(int rows);
	void on_toolButtonInsertRow1_clicked();
	void on_toolButtonInsertRow2_clicked();
	void on_toolButtonRemoveRow1_clicked();
	void on_toolButtonRemoveRow2_clicked();
	void on_toolButtonCopyFromClipboard1_clicked();
	void on_toolButtonCopyFromClipboard2_clicked();
	void on_toolButtonCopyToClipboard1_clicked();
	void on_toolButtonCopyToClipboard2_clicked();
	void on_tableWidgetValues1_itemSelectionChanged();
	void on_tableWidgetValues2_itemSelectionChanged();

	// value calculator
	void on_lineEditValue1_1_editingFinished();
	void on_lineEditValue1_2_editingFinished();
	void on_lineEditValue2_1_editingFinished();
	void on_lineEditValue2_2_editingFinished();

private:
	/*! The widgets and values of one of the two tables. */
	struct TableParts;

	/*! The widgets and values of table 'index' (0 or 1). */
	TableParts tableParts(int index);

	/*! Fills the tables, reference curves and value inputs of the current section from the
		material (step of updateFromMaterial()).
	*/
	void loadSection();
	/*! Loads the generated Kirchhoff potential (section 15). */
	void loadKirchhoffPotential();
	/*! Enables Create, Remove, Clean up and Complete by the tables and states. */
	void updateButtons();
	/*! After a section button changed the values: charts, tables and buttons refreshed, then
		(with 'write') the values written; false when they could not be written.
	*/
	bool refreshAndWrite(bool write);
	/*! Refills both tables from the value vectors. */
	void updateTables();
	/*! Refills table 'index' (0 or 1). */
	void updateTable(int index);
	/*! Enables or disables table 1 with its row-count spin box and clipboard buttons. */
	void setTable1Enabled(bool enabled);
	/*! The same for table 2. */
	void setTable2Enabled(bool enabled);
	/*! Enables or disables table 'index' with its tools. */
	void setTableEnabled(int index, bool enabled);
	/*! Shows or hides the note about values that could not be written. */
	void setInvalidValues(bool invalid);

	/*! The common end of every change of table values: refresh, current cell, write, signal. */
	void valuesChanged(int index, int currentRow);
	/*! Row count of table 'index' := rows (repeating the last row, or dropping rows at the end). */
	void setRowCount(int index, int rows);
	/*! Inserts a row above the selected row of table 'index'. */
	void insertRow(int index);
	/*! Removes the selected row of table 'index'. */
	void removeRow(int index);
	/*! Replaces the values of table 'index' by the value pairs on the clipboard. */
	void copyFromClipboard(int index);
	/*! Copies the values of table 'index' to the clipboard. */
	void copyToClipboard(int index);
	/*! Enables the insert and remove buttons of table 'index' by its selection. */
	void selectionChanged(int index);

	/*! Shows the value inputs: mode 0 none, 1 the first two, 2 all three (per table). */
	void setValueInputModes(int mode1, int mode2);
	/*! Labels, ranges, start values and enabled states of the value inputs for the section,
		evaluated on the prepared copy of the material.
	*/
	void setupValueInputs(const HyrPreparedMaterial & prepared);

	/*! Fills x and y with the internal unfrozen-water model mwu(T) of the material (evaluated
		on a prepared copy): false when the material is air or moisture-free, or when the
		storage function fails (the points made so far stay).
	*/
	bool calculateMwuFromStorage(KOR::UnitVector & x, KOR::UnitVector & y) const;

	/*! The form. Owned. */
	Ui::HyrMaterialChartTableWidget *	m_ui;
	/*! The material being edited; the caller's working copy, not owned. */
	MM::Material *						m_material;
	/*! The current section. */
	MaterialFunctionType				m_type;
	/*! Chart models of chart 1 and chart 2, children of this widget. */
	CHL::LineSeriesContentModel *		m_chartModel1;
	CHL::LineSeriesContentModel *		m_chartModel2;
	/*! Values of table 1 and chart 1. */
	KOR::UnitVector						m_xvals1;
	KOR::UnitVector						m_yvals1;
	/*! Values of table 2 and chart 2 (section 7 only). */
	KOR::UnitVector						m_xvals2;
	KOR::UnitVector						m_yvals2;
	/*! The values are computed or may not be changed. */
	bool								m_valuesLocked;
	/*! Column headers of table 1, also the labels of its value inputs. */
	QString								m_xHeader1;
	QString								m_yHeader1;
	/*! Column headers of table 2. */
	QString								m_xHeader2;
	QString								m_yHeader2;
	/*! The material may not be changed. */
	bool								m_readOnly;
	/*! Reference curve of chart 1, shown while table 1 is empty; never written. */
	KOR::UnitVector						m_xvalsRef1;
	KOR::UnitVector						m_yvalsRef1;
	/*! Reference curve of chart 2, shown while table 2 is empty; never written. */
	KOR::UnitVector						m_xvalsRef2;
	KOR::UnitVector						m_yvalsRef2;
	/*! The tables hold values that could not be written. */
	bool								m_invalidValues;
	/*! The modes of the value inputs of table 1 and table 2 (0, 1 or 2). */
	int									m_valueInputMode1;
	int									m_valueInputMode2;
};

#endif // HyrMaterialChartTableWidgetH
