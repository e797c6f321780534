#ifndef QtVela_MaterialDatabaseSelectionWidgetH
#define QtVela_MaterialDatabaseSelectionWidgetH

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QItemSelection>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QWidget>

#include "QtVela_Export.h"
#include "QtVela_MaterialBase.h"

namespace QtVela {

class MaterialDBItemDelegate;
class MaterialTableModel;
class MaterialTableProxyModel;
class Ui_MaterialDatabaseSelectionWidget;

/*! A panel for picking one material out of a material database: filters for category, name
	(and product name), producer, data source and comments; a sortable table with the chosen
	parameter columns; a line naming the selected material and a box with its remarks. It tells
	the identifier of the selected and of the double-clicked material (-1 for none) and keeps its
	column widths in the application's settings store (organisation, application), in the given
	group, one integer per shown parameter under parameterDescription() + "Column". Without
	stored widths ("MaterialIDColumn" missing) every show computes them from the table width.

	Build it with the parameters, or with the plain constructor followed by setup(); materials
	can be given only after setup(). The table model owns the materials (see
	QtVela::MaterialTableModel). GUI thread only.
*/
class QTVELA_EXPORT MaterialDatabaseSelectionWidget : public QWidget {
	Q_OBJECT
public:
	using parameter_t = MaterialBase::parameter_t;

	/*! The form, the filter model and the delegate; call setup() before use. */
	explicit MaterialDatabaseSelectionWidget(QWidget * parent = nullptr);
	/*! The plain constructor followed by setup(). */
	MaterialDatabaseSelectionWidget(const QSet<parameter_t> & parameters, const QString & organization,
									const QString & application, const QString & settingsGroup,
									QWidget * parent = nullptr);
	~MaterialDatabaseSelectionWidget() override;

	/*! Creates the table model for the parameters (a former one is deleted with its materials),
		installs default column widths, row height, delegate and sorting (second column,
		ascending), fills the category list ("All" and the thirteen categories) and hides the
		producer filter when the producer is not shown. The column widths are kept in the
		settings store (organization, application) in the group 'settingsGroup'.
	*/
	void setup(const QSet<parameter_t> & parameters, const QString & organization, const QString & application,
			   const QString & settingsGroup);

	/*! Replaces the materials (the table takes them; see MaterialTableModel::setMaterials()). */
	void setMaterials(const std::vector<MaterialBase *> & materials);
	/*! Selects the row of the material and scrolls to it; the first row when the filters hide it
		or no material has the identifier.
	*/
	void selectMaterial(int id);
	/*! Puts the text into the name filter field (which filters). */
	void setMaterialNameFilter(const QString & filter);
	/*! Puts the text into the producer filter field (which filters, also while hidden). */
	void setProducerFilter(const QString & filter);

	/*! Forwarded to the delegate. */
	void setDefaultColors();
	void setUserDefinedColors(const QColor & bright, const QColor & dark);
	void setUserColor(const QColor & color);
	void setAlternatingColors(bool on);

	/*! The key word of the parameter in the settings store ("MaterialID", ...); a null string for
		other values.
	*/
	static QString parameterDescription(parameter_t p);

	/*! The table model; null before setup(). */
	MaterialTableModel * tableModel() const { return m_model; }
	/*! The filter and sort model between table model and view. */
	MaterialTableProxyModel * proxyModel() const { return m_proxyModel; }
	/*! The delegate painting the rows. */
	MaterialDBItemDelegate * delegate() const { return m_delegate; }

signals:
	/*! The identifier of the selected material, -1 when the selection holds none. */
	void materialSelected(int id);
	/*! The identifier of the double-clicked material, -1 for a row without material. */
	void doubleClickMaterials(int id);

public slots:
	/*! Forwarded to the table model (same results and ownership). */
	void removeMaterial(int id);
	bool addMaterial(QtVela::MaterialBase * material);
	bool changeMaterial(QtVela::MaterialBase * material);
	/*! Shows name and remarks of the newly selected material and tells its identifier. */
	void onMaterialSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	/*! Tells the identifier of the double-clicked material. */
	void onMaterialDoubleClicked(QModelIndex index);
	/*! Index 0 ("All") shows every category, index i the category i - 1; clears the remarks
		when no row stays selected. Like the text filters below, it reports a selection that the
		filter hides as no selection.
	*/
	void on_comboBoxCategories_currentIndexChanged(int index);
	void on_lineEditMaterialNameFilter_textChanged(const QString & text);
	void on_lineEditProducerFilter_textChanged(const QString & text);
	/*! Do nothing and are not connected. */
	void columnSizeChanged(int logicalIndex, int oldSize, int newSize);
	void columnClicked(int logicalIndex);
	/*! Gives the table columns their widths: without stored widths they are first computed from
		the usable table width (viewport minus the vertical scroll bar's width hint), a number
		column at least as wide as its header; then each column gets the width of its parameter.
	*/
	void updateColumnSizes(bool hasSettings);
	void on_lineEditSourceFilter_textChanged(const QString & text);
	void on_lineEditCommentFilter_textChanged(const QString & text);

protected:
	/*! Reads the stored column widths (when "MaterialIDColumn" is stored) and applies widths. */
	void showEvent(QShowEvent * event) override;
	/*! Stores the current column widths. */
	void hideEvent(QHideEvent * event) override;

private:
	/*! True when a table row is selected. */
	bool hasSelection() const;
	/*! When the selection label names a material but no row is selected any more (a filter hid
		it), reports the empty selection (label, remarks, materialSelected(-1)).
	*/
	void reportLostSelection();
	/*! Stores the width of every table column under the key of its parameter. */
	void storeColumnWidths();
	/*! Reads the stored widths (when "MaterialIDColumn" is stored) and applies the widths. */
	void restoreColumnWidths();

	std::unique_ptr<Ui_MaterialDatabaseSelectionWidget>	m_ui;
	/*! The table model; child of the panel, created by setup(). */
	MaterialTableModel *			m_model = nullptr;
	/*! Child of the panel. */
	MaterialTableProxyModel *		m_proxyModel = nullptr;
	/*! Child of the panel. */
	MaterialDBItemDelegate *		m_delegate = nullptr;
	/*! Column width in pixels per parameter. */
	std::map<parameter_t, int>		m_columnSizes;
	/*! The parameter of each table column. */
	std::vector<parameter_t>		m_columns;
	/*! The parameters chosen in setup(). */
	QSet<parameter_t>				m_parameters;
	QString							m_organization;
	QString							m_application;
	/*! Settings group of the column widths. */
	QString							m_settingsGroup;
	/*! True while the selection label names a material. */
	bool							m_materialShown = false;
};

} // namespace QtVela

#endif // QtVela_MaterialDatabaseSelectionWidgetH
