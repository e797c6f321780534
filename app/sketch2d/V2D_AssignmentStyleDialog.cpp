/*
 * Edits the area styles of three lists, each with its own tree, style map and map of defaults. The
 * set methods fill map and tree together, so every tree item has an entry in its map under the
 * text of column 0. Control runs in two directions: a selection or tab change loads the current
 * entry into the editors through updateEditors(), and a change in an editor goes through
 * applyEditors() into the map and the row's look. Signal blockers keep the first direction from
 * triggering the second. The tab in front decides which tree and maps are meant.
 */
#include "V2D_AssignmentStyleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QtVela_ColorButton.h>

namespace V2D {

namespace {

QTreeWidget * createTree(const QStringList & labels, QWidget * parent) {
	QTreeWidget * tree = new QTreeWidget(parent);
	tree->setColumnCount(labels.size());
	tree->setHeaderLabels(labels);
	tree->setRootIsDecorated(false);
	tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
	tree->header()->setStretchLastSection(false);
	// The name column takes the spare width, and the columns after it are as wide as their
	// contents.
	tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int c = 1; c < labels.size(); ++c)
		tree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	return tree;
}

} // namespace


AssignmentStyleDialog::AssignmentStyleDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Area Styles"));
	QVBoxLayout * mainLayout = new QVBoxLayout(this);
	QHBoxLayout * row = new QHBoxLayout;
	mainLayout->addLayout(row);
	QDialogButtonBox * buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	mainLayout->addWidget(buttonBox);

	// left: the three lists
	QWidget * left = new QWidget(this);
	QVBoxLayout * leftLayout = new QVBoxLayout(left);
	leftLayout->setContentsMargins(0, 0, 0, 0);
	m_tabWidget = new QTabWidget(left);
	leftLayout->addWidget(m_tabWidget);
	QHBoxLayout * selectLayout = new QHBoxLayout;
	m_pushButtonSelectAll = new QPushButton(tr("Select All"), left);
	m_pushButtonSelectNone = new QPushButton(tr("Deselect All"), left);
	selectLayout->addWidget(m_pushButtonSelectAll);
	selectLayout->addWidget(m_pushButtonSelectNone);
	selectLayout->addStretch();
	leftLayout->addLayout(selectLayout);
	row->addWidget(left, 2);

	m_treeOutput = createTree({ tr("Name"), tr("Quantity"), tr("Unit") }, m_tabWidget);
	m_treeSource = createTree({ tr("Name") }, m_tabWidget);
	m_treeInitial = createTree({ tr("Name") }, m_tabWidget);
	// The order of the tabs is part of the logic: currentTree(), currentStyles() and
	// currentDefaults() choose by tab index, with 1 for field conditions, 2 for initial conditions
	// and the outputs for everything else. A tab moved here must be moved in all three.
	m_tabWidget->addTab(m_treeOutput, tr("Outputs"));
	m_tabWidget->addTab(m_treeSource, tr("Field Conditions"));
	m_tabWidget->addTab(m_treeInitial, tr("Initial Conditions"));
	m_tabWidget->setCurrentIndex(0);

	// right: the editors
	QWidget * right = new QWidget(this);
	QVBoxLayout * rightLayout = new QVBoxLayout(right);
	rightLayout->addWidget(new QLabel(tr("Color"), right));
	m_colorButton = new QtVela::ColorButton(right);
	rightLayout->addWidget(m_colorButton);
	m_groupBoxMultiSelection = new QGroupBox(tr("Apply To Multi-Selection"), right);
	QVBoxLayout * multiLayout = new QVBoxLayout(m_groupBoxMultiSelection);
	m_checkBoxMultiColor = new QCheckBox(tr("Color"), m_groupBoxMultiSelection);
	m_checkBoxMultiAlpha = new QCheckBox(tr("Alpha"), m_groupBoxMultiSelection);
	m_checkBoxMultiBrush = new QCheckBox(tr("Brush"), m_groupBoxMultiSelection);
	m_checkBoxMultiVisible = new QCheckBox(tr("Visible"), m_groupBoxMultiSelection);
	// Colour is left out of multi-selection at first, so entries edited together keep the colours
	// that tell them apart.
	m_checkBoxMultiColor->setChecked(false);
	m_checkBoxMultiAlpha->setChecked(true);
	m_checkBoxMultiBrush->setChecked(true);
	m_checkBoxMultiVisible->setChecked(true);
	for (QCheckBox * box : { m_checkBoxMultiColor, m_checkBoxMultiAlpha, m_checkBoxMultiBrush, m_checkBoxMultiVisible })
		multiLayout->addWidget(box);
	rightLayout->addWidget(m_groupBoxMultiSelection);
	rightLayout->addWidget(new QLabel(tr("Alpha"), right));
	m_spinBoxAlpha = new QSpinBox(right);
	m_spinBoxAlpha->setRange(0, 255);
	rightLayout->addWidget(m_spinBoxAlpha);
	rightLayout->addWidget(new QLabel(tr("Brush"), right));
	m_comboBoxBrush = new QComboBox(right);
	// Each entry carries its Qt::BrushStyle number as item data, and that number is what a style
	// stores. It differs from the position in the list: "BDiag" stands at index 2 and carries 12.
	const std::pair<QString, Qt::BrushStyle> brushes[] = {
		{ tr("None"), Qt::NoBrush }, { tr("Solid"), Qt::SolidPattern }, { tr("BDiag"), Qt::BDiagPattern },
		{ tr("FDiag"), Qt::FDiagPattern }, { tr("DiagCross"), Qt::DiagCrossPattern },
		{ tr("Dense4"), Qt::Dense4Pattern }, { tr("Dense6"), Qt::Dense6Pattern }, { tr("Hor"), Qt::HorPattern },
		{ tr("Ver"), Qt::VerPattern }, { tr("Cross"), Qt::CrossPattern }
	};
	for (const auto & brush : brushes)
		m_comboBoxBrush->addItem(brush.first, static_cast<int>(brush.second));
	rightLayout->addWidget(m_comboBoxBrush);
	m_checkBoxVisible = new QCheckBox(tr("Visible"), right);
	rightLayout->addWidget(m_checkBoxVisible);
	m_pushButtonResetDefaults = new QPushButton(tr("Reset Defaults"), right);
	rightLayout->addWidget(m_pushButtonResetDefaults);
	rightLayout->addStretch();
	row->addWidget(right, 1);

	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_tabWidget, &QTabWidget::currentChanged, this, &AssignmentStyleDialog::onTabChanged);
	for (QTreeWidget * tree : { m_treeInitial, m_treeSource, m_treeOutput }) {
		connect(tree, &QTreeWidget::itemSelectionChanged, this, &AssignmentStyleDialog::onSelectionChanged);
		connect(tree, &QTreeWidget::itemDoubleClicked, this, &AssignmentStyleDialog::onItemDoubleClicked);
	}
	connect(m_pushButtonSelectAll, &QPushButton::clicked, this, &AssignmentStyleDialog::onSelectAll);
	connect(m_pushButtonSelectNone, &QPushButton::clicked, this, &AssignmentStyleDialog::onSelectNone);
	connect(m_pushButtonResetDefaults, &QPushButton::clicked, this, &AssignmentStyleDialog::onResetDefaults);
	// The editors are connected after they have been set up. Adding the first brush already
	// changes the combo box's index, which would otherwise call applyEditors() during
	// construction.
	connect(m_colorButton, &QtVela::ColorButton::colorChanged, this, &AssignmentStyleDialog::onColorChanged);
	connect(m_spinBoxAlpha, qOverload<int>(&QSpinBox::valueChanged), this, &AssignmentStyleDialog::onAlphaChanged);
	connect(m_comboBoxBrush, qOverload<int>(&QComboBox::currentIndexChanged), this,
			&AssignmentStyleDialog::onBrushChanged);
	connect(m_checkBoxVisible, &QCheckBox::stateChanged, this, &AssignmentStyleDialog::onVisibleChanged);
	// nothing to edit until a list is filled
	updateEditors();
}


void AssignmentStyleDialog::fillStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles,
									   StyleMap & target, StyleMap & defaults)
{
	// Starts from the stored styles, so entries whose name is not in 'names' stay in the list but
	// get no default. With names Wall and Roof, a red colour for Wall and a stored hidden blue
	// style for Roof, the list shows Wall in red with the other defaults and Roof hidden in blue;
	// the defaults are red for Wall and yellow for Roof.
	target = styles;
	defaults.clear();
	for (const QString & name : names) {
		AreaStyle style;
		const auto color = colors.find(name);
		if (color != colors.end())
			style.m_color = color->second;
		defaults[name] = style;
		target.insert(std::make_pair(name, style));		// an existing entry keeps its style
	}
}


void AssignmentStyleDialog::fillTree(QTreeWidget * tree, const StyleMap & styles) {
	// no stored pointer may outlive the items
	m_selectedItems.clear();
	tree->clear();
	for (const auto & entry : styles) {
		QTreeWidgetItem * item = new QTreeWidgetItem(tree, QStringList() << entry.first);
		showStyle(item, entry.second);
	}
	// Making the first item current normally selects it too, so the editors have an entry to work
	// on without a click.
	if (tree->topLevelItemCount() > 0)
		tree->setCurrentItem(tree->topLevelItem(0));
}


void AssignmentStyleDialog::setSourceStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles) {
	fillStyles(names, colors, styles, m_sourceStyles, m_defaultSourceStyles);
	fillTree(m_treeSource, m_sourceStyles);
}


void AssignmentStyleDialog::setInitialStyles(const QStringList & names, const ColorMap & colors, const StyleMap & styles) {
	fillStyles(names, colors, styles, m_initialStyles, m_defaultInitialStyles);
	fillTree(m_treeInitial, m_initialStyles);
}


void AssignmentStyleDialog::setOutputStyles(const QStringList & names, const TextMap & quantities, const TextMap & units,
											const ColorMap & colors, const StyleMap & styles)
{
	// The remembered items are forgotten before the tree deletes them, as in fillTree().
	m_selectedItems.clear();
	m_treeOutput->clear();
	fillStyles(names, colors, styles, m_outputStyles, m_defaultOutputStyles);
	for (const auto & entry : m_outputStyles) {
		QStringList texts;
		texts << entry.first;
		const auto quantity = quantities.find(entry.first);
		const auto unit = units.find(entry.first);
		// a column without text stays empty and, at the end of the row, holds no data
		if (unit != units.end()) {
			// An output with a unit but no quantity gets an empty text in between; otherwise the
			// unit would slip into the quantity column.
			texts << (quantity != quantities.end() ? quantity->second : QString()) << unit->second;
		}
		else if (quantity != quantities.end())
			texts << quantity->second;
		QTreeWidgetItem * item = new QTreeWidgetItem(m_treeOutput, texts);
		showStyle(item, entry.second);
	}
	m_treeOutput->resizeColumnToContents(1);
	m_treeOutput->resizeColumnToContents(2);
	if (m_treeOutput->topLevelItemCount() > 0)
		m_treeOutput->setCurrentItem(m_treeOutput->topLevelItem(0));
}


// Shows a style in the row itself: its colour at its alpha as background, and italic, dark grey
// text for a hidden entry. The item counts just the columns that hold data, so an output with
// neither quantity nor unit is tinted in the name column alone.
void AssignmentStyleDialog::showStyle(QTreeWidgetItem * item, const AreaStyle & style) {
	QFont font = item->font(0);
	font.setItalic(!style.m_visible);
	QColor background = style.m_color;
	background.setAlpha(style.m_alpha);
	const QColor foreground = style.m_visible ? QColor(Qt::black) : QColor(40, 40, 40);
	for (int c = 0; c < item->columnCount(); ++c) {
		item->setFont(c, font);
		item->setBackground(c, QBrush(background, Qt::SolidPattern));
		item->setForeground(c, QBrush(foreground, Qt::SolidPattern));
	}
}


QTreeWidget * AssignmentStyleDialog::currentTree() const {
	switch (m_tabWidget->currentIndex()) {
		case 1:		return m_treeSource;
		case 2:		return m_treeInitial;
		default:	return m_treeOutput;
	}
}


AssignmentStyleDialog::StyleMap & AssignmentStyleDialog::currentStyles() {
	switch (m_tabWidget->currentIndex()) {
		case 1:		return m_sourceStyles;
		case 2:		return m_initialStyles;
		default:	return m_outputStyles;
	}
}


const AssignmentStyleDialog::StyleMap & AssignmentStyleDialog::currentDefaults() const {
	switch (m_tabWidget->currentIndex()) {
		case 1:		return m_defaultSourceStyles;
		case 2:		return m_defaultInitialStyles;
		default:	return m_defaultOutputStyles;
	}
}


// Falls back on the selection remembered by onSelectionChanged() when the tree reports none. The
// pointers are valid only for the list in front and only until it is refilled, which is why a tab
// change and the set methods clear them.
QList<QTreeWidgetItem *> AssignmentStyleDialog::selectedEntries() const {
	const QList<QTreeWidgetItem *> selected = currentTree()->selectedItems();
	return selected.isEmpty() ? m_selectedItems : selected;
}


// The current item may be unselected, for example after "Deselect All". It still counts as the
// entry to edit, so the editors stay enabled.
QTreeWidgetItem * AssignmentStyleDialog::currentEntry() const {
	QTreeWidgetItem * item = currentTree()->currentItem();
	if (item == nullptr) {
		const QList<QTreeWidgetItem *> selected = selectedEntries();
		if (!selected.isEmpty())
			item = selected.first();
	}
	return item;
}


void AssignmentStyleDialog::updateEditors() {
	QTreeWidgetItem * entry = currentEntry();
	const bool enabled = entry != nullptr;
	m_colorButton->setEnabled(enabled);
	m_spinBoxAlpha->setEnabled(enabled);
	m_comboBoxBrush->setEnabled(enabled);
	m_checkBoxVisible->setEnabled(enabled);
	if (!enabled)
		return;
	// The values come from the style map and not from the row, because the row holds only their
	// appearance.
	const StyleMap & styles = currentStyles();
	const auto it = styles.find(entry->text(0));
	if (it == styles.end())
		return;
	const AreaStyle & style = it->second;
	{
		const QSignalBlocker blocker(m_colorButton);
		m_colorButton->setColor(style.m_color);
	}
	{
		// An unblocked setValue would call applyEditors() and write the current entry's alpha into
		// the whole selection. Merely selecting two entries with alpha 80 and 200 would make them
		// equal.
		const QSignalBlocker blocker(m_spinBoxAlpha);
		m_spinBoxAlpha->setValue(style.m_alpha);
	}
	{
		const QSignalBlocker blocker(m_comboBoxBrush);
		const int index = m_comboBoxBrush->findData(style.m_brush);
		if (index >= 0)
			m_comboBoxBrush->setCurrentIndex(index);
	}
	{
		const QSignalBlocker blocker(m_checkBoxVisible);
		m_checkBoxVisible->setChecked(style.m_visible);
	}
}


void AssignmentStyleDialog::applyEditors() {
	QList<QTreeWidgetItem *> entries = selectedEntries();
	// With nothing selected a change goes to the current item alone.
	if (entries.isEmpty()) {
		QTreeWidgetItem * current = currentEntry();
		if (current == nullptr)
			return;
		entries.append(current);
	}
	// For a single entry all four values are taken and the multi-selection boxes are ignored. With
	// three entries selected and the boxes as set at first, changing alpha to 60 gives all three
	// alpha 60 and also the brush and visibility shown in the editors, while each keeps its
	// colour.
	const bool multi = entries.size() > 1;
	StyleMap & styles = currentStyles();
	for (QTreeWidgetItem * entry : entries) {
		// A map reference, so the assignments below change the stored style directly.
		AreaStyle & style = styles[entry->text(0)];
		if (!multi || m_checkBoxMultiColor->isChecked())
			style.m_color = m_colorButton->color();
		if (!multi || m_checkBoxMultiAlpha->isChecked())
			style.m_alpha = m_spinBoxAlpha->value();
		if (!multi || m_checkBoxMultiBrush->isChecked())
			style.m_brush = m_comboBoxBrush->currentData().toInt();
		if (!multi || m_checkBoxMultiVisible->isChecked())
			style.m_visible = m_checkBoxVisible->isChecked();
		showStyle(entry, style);
	}
	for (QTreeWidget * tree : { m_treeInitial, m_treeSource, m_treeOutput })
		tree->viewport()->update();
}


void AssignmentStyleDialog::onTabChanged(int idx) {
	Q_UNUSED(idx);
	// The remembered items belong to the list just left. They must go before updateEditors(),
	// which would look up their names in the styles of the new list.
	m_selectedItems.clear();
	updateEditors();
}


void AssignmentStyleDialog::onSelectionChanged() {
	// Reads the list in front, whichever tree sent the signal. Filling a list on a tab behind
	// therefore reloads the editors for the list in front.
	QTreeWidget * tree = currentTree();
	const QList<QTreeWidgetItem *> selected = tree->selectedItems();
	// A selection without a current item makes its first entry current, so the editors have one
	// entry to show. NoUpdate leaves the selection alone, where a plain setCurrentItem could
	// reduce several selected entries to one.
	if (tree->currentItem() == nullptr && !selected.isEmpty()) {
		const QSignalBlocker blocker(tree);
		tree->setCurrentItem(selected.first(), 0, QItemSelectionModel::NoUpdate);
	}
	m_selectedItems = selected;
	updateEditors();
}


void AssignmentStyleDialog::onColorChanged() {
	applyEditors();
}


void AssignmentStyleDialog::onAlphaChanged(int value) {
	Q_UNUSED(value);
	applyEditors();
}


void AssignmentStyleDialog::onBrushChanged(int index) {
	Q_UNUSED(index);
	applyEditors();
}


void AssignmentStyleDialog::onVisibleChanged(int state) {
	Q_UNUSED(state);
	applyEditors();
}


void AssignmentStyleDialog::onItemDoubleClicked(QTreeWidgetItem * item, int column) {
	Q_UNUSED(column);
	if (item == nullptr)
		return;
	QTreeWidget * tree = item->treeWidget();
	// The tab has to come to the front first, because currentStyles() and the editors follow it.
	if (tree != nullptr && tree != currentTree())
		m_tabWidget->setCurrentWidget(tree);
	if (tree != nullptr) {
		tree->setCurrentItem(item);
		item->setSelected(true);
	}
	// The visible flag is flipped through the check box, not in the map: the box signals the
	// change and applyEditors() stores it and restyles the row. This relies on the box already
	// showing the item's state, which making the item current has seen to; setChecked with an
	// unchanged state would signal nothing.
	const StyleMap & styles = currentStyles();
	const auto it = styles.find(item->text(0));
	if (it != styles.end())
		m_checkBoxVisible->setChecked(!it->second.m_visible);
}


void AssignmentStyleDialog::onSelectAll() {
	currentTree()->selectAll();
}


void AssignmentStyleDialog::onSelectNone() {
	currentTree()->clearSelection();
}


void AssignmentStyleDialog::onResetDefaults() {
	QList<QTreeWidgetItem *> entries = selectedEntries();
	QTreeWidget * tree = currentTree();
	// Without a selection the whole list is reset, unlike applyEditors(), which then turns to the
	// current item.
	if (entries.isEmpty())
		for (int i = 0; i < tree->topLevelItemCount(); ++i)
			entries.append(tree->topLevelItem(i));
	StyleMap & styles = currentStyles();
	const StyleMap & defaults = currentDefaults();
	for (QTreeWidgetItem * entry : entries) {
		const auto def = defaults.find(entry->text(0));
		// A name known only from the stored styles has no default and keeps its style.
		if (def == defaults.end())
			continue;
		// Replaces the complete style, whatever the multi-selection boxes say.
		styles[entry->text(0)] = def->second;
		showStyle(entry, def->second);
	}
	// The editors still show the values from before the reset and are reloaded from the map; their
	// signals are blocked there, so the old values are not written back.
	updateEditors();
}

} // namespace V2D
