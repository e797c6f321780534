#ifndef V2D_AssignmentStyleDialogH
#define V2D_AssignmentStyleDialogH

#include <map>

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "V2D_AreaStyle.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace QtVela {
class ColorButton;
}

namespace V2D {

/*! Edits how the areas of field conditions ("source"), initial conditions and outputs are
	drawn: colour, alpha, brush and visibility per definition name. The dialog works on copies;
	the caller reads sourceStyles(), initialStyles() and outputStyles() after exec() returned
	Accepted. Every name handed in gets a default style (yellow, or the colour known for the
	name; alpha 120, backward hatching, visible), to which "Reset Defaults" returns.

	With several entries selected, editor changes write only the fields checked in "Apply To
	Multi-Selection"; with one entry, all four fields.
*/
class AssignmentStyleDialog : public QDialog {
	Q_OBJECT
public:
	typedef std::map<QString, AreaStyle>	StyleMap;
	typedef std::map<QString, QColor>		ColorMap;
	typedef std::map<QString, QString>		TextMap;

	explicit AssignmentStyleDialog(QWidget * parent = nullptr);

	/*! Fills the tab "Field Conditions". */
	void setSourceStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles);
	/*! Fills the tab "Initial Conditions". */
	void setInitialStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles);
	/*! Fills the tab "Outputs" with quantity and unit columns. */
	void setOutputStyles(const QStringList & names, const TextMap & quantities, const TextMap & units,
						 const ColorMap & colors, const StyleMap & styles);

	const StyleMap & sourceStyles() const { return m_sourceStyles; }
	const StyleMap & initialStyles() const { return m_initialStyles; }
	const StyleMap & outputStyles() const { return m_outputStyles; }

private slots:
	void onTabChanged(int idx);
	void onSelectionChanged();
	void onColorChanged();
	void onAlphaChanged(int value);
	void onBrushChanged(int index);
	void onVisibleChanged(int state);
	void onItemDoubleClicked(QTreeWidgetItem * item, int column);
	void onSelectAll();
	void onSelectNone();
	void onResetDefaults();

private:
	/*! Styles and defaults of a tab from 'names': see setSourceStyles(). */
	static void fillStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles,
						   StyleMap & target, StyleMap & defaults);
	/*! Items of a condition tree in key order, first one current. */
	void fillTree(QTreeWidget * tree, const StyleMap & styles);
	/*! Font, background and foreground of every column of the entry. */
	static void showStyle(QTreeWidgetItem * item, const AreaStyle & style);

	QTreeWidget * currentTree() const;
	StyleMap & currentStyles();
	const StyleMap & currentDefaults() const;
	/*! The selected items of the current tree, else the stored selection. */
	QList<QTreeWidgetItem *> selectedEntries() const;
	/*! The current item of the current tree, else the first selected one, else null. */
	QTreeWidgetItem * currentEntry() const;
	/*! Shows the current entry's style in the editors (enabled only with a current entry). */
	void updateEditors();
	/*! Writes the editors into the selected (or current) entries. */
	void applyEditors();

	QList<QTreeWidgetItem *>	m_selectedItems;
	QTabWidget *				m_tabWidget = nullptr;
	QTreeWidget *				m_treeInitial = nullptr;
	QTreeWidget *				m_treeSource = nullptr;
	QTreeWidget *				m_treeOutput = nullptr;
	QPushButton *				m_pushButtonSelectAll = nullptr;
	QPushButton *				m_pushButtonSelectNone = nullptr;
	QPushButton *				m_pushButtonResetDefaults = nullptr;
	QtVela::ColorButton *		m_colorButton = nullptr;
	QSpinBox *					m_spinBoxAlpha = nullptr;
	QComboBox *					m_comboBoxBrush = nullptr;
	QCheckBox *					m_checkBoxVisible = nullptr;
	QGroupBox *					m_groupBoxMultiSelection = nullptr;
	QCheckBox *					m_checkBoxMultiColor = nullptr;
	QCheckBox *					m_checkBoxMultiAlpha = nullptr;
	QCheckBox *					m_checkBoxMultiBrush = nullptr;
	QCheckBox *					m_checkBoxMultiVisible = nullptr;
	StyleMap					m_sourceStyles;
	StyleMap					m_initialStyles;
	StyleMap					m_outputStyles;
	StyleMap					m_defaultSourceStyles;
	StyleMap					m_defaultInitialStyles;
	StyleMap					m_defaultOutputStyles;
};

} // namespace V2D

#endif // V2D_AssignmentStyleDialogH
