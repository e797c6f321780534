/*
 * Connects a table model, a filter and sort proxy and a view, and turns the view's selection into
 * an identifier signal, a label and a remarks box. setup() has to come before any call that
 * changes materials, as it creates the table model and the column list. Filter edits go to the
 * proxy and are followed by a check whether the shown material is still selected; a model reset
 * clears the display as well. Column widths go from the settings store through m_columnSizes to
 * the view on show, and from the view back to the store on hide.
 */
#include "QtVela_MaterialDatabaseSelectionWidget.h"
#include "ui_QtVela_MaterialDatabaseSelectionWidget.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include "QtVela_Assert.h"
#include "QtVela_MaterialCategory.h"
#include "QtVela_MaterialDBItemDelegate.h"
#include "QtVela_MaterialTableModel.h"
#include "QtVela_MaterialTableProxyModel.h"
#include "QtVela_SettingsNumbers.h"

namespace QtVela {

namespace {

/*! Key of the identifier column; its presence in the store means that widths are stored. */
const char * const ID_COLUMN_KEY = "MaterialIDColumn";

/*! Width of the capability column in pixels (the picture's width). */
const int CAPABILITY_COLUMN_WIDTH = 36;

/*! The settings key of a parameter's column width. */
QString columnKey(MaterialBase::parameter_t p) {
	// MP_ID gives "MaterialIDColumn", which has to stay equal to ID_COLUMN_KEY, because that key
	// decides whether stored widths are read at all.
	return MaterialDatabaseSelectionWidget::parameterDescription(p) + "Column";
}

/*! Default column width in pixels; -1 for none. */
int defaultColumnWidth(MaterialBase::parameter_t p) {
	switch (p) {
		case MaterialBase::MP_ID:			return 50;
		case MaterialBase::MP_CAPABILITIES:	return CAPABILITY_COLUMN_WIDTH;
		case MaterialBase::MP_NAME:			return 230;
		case MaterialBase::MP_CATEGORY:		return 130;
		case MaterialBase::MP_PRODUCT_NAME:	return 200;
		case MaterialBase::MP_PRODUCER:		return 200;
		case MaterialBase::MP_DATA_SOURCE:	return 150;
		default:							return 30;
	}
}

/*! Share of the usable table width of a column (the capability column has a fixed width). */
double columnWidthFraction(MaterialBase::parameter_t p) {
	// The six named shares add up to 0.7975; the rest is left for the capability and number
	// columns. With 1000 usable pixels the category column gets 116 (116.5 cut off).
	switch (p) {
		case MaterialBase::MP_ID:			return 0.0448;
		case MaterialBase::MP_NAME:			return 0.206;
		case MaterialBase::MP_CATEGORY:		return 0.1165;
		case MaterialBase::MP_PRODUCT_NAME:	return 0.151;
		case MaterialBase::MP_PRODUCER:		return 0.1792;
		case MaterialBase::MP_DATA_SOURCE:	return 0.1;
		default:							return 0.03;
	}
}

} // namespace


MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_MaterialDatabaseSelectionWidget),
	m_proxyModel(new MaterialTableProxyModel(this)),
	m_delegate(new MaterialDBItemDelegate(this))
{
	// Also connects the on_..._ slots to the form's widgets by object name, so renaming a widget
	// or a slot breaks the connection without a compile error. The proxy and the delegate already
	// exist here, as those slots use the proxy.
	m_ui->setupUi(this);
	// A reset (new materials, a new table model) clears the view's selection without a
	// selection signal: the selected material is gone, and the panel says so.
	connect(m_proxyModel, &QAbstractItemModel::modelReset, this, [this]() {
		// With nothing shown, a reset sends no further materialSelected(-1).
		if (m_materialShown)
			onMaterialSelectionChanged(QItemSelection(), QItemSelection());
	});
}


MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(const QSet<parameter_t> & parameters,
		const QString & organization, const QString & application, const QString & settingsGroup, QWidget * parent) :
	MaterialDatabaseSelectionWidget(parent)
{
	setup(parameters, organization, application, settingsGroup);
}


MaterialDatabaseSelectionWidget::~MaterialDatabaseSelectionWidget() {
	// a panel deleted while shown gets no hide event of its own any more
	if (isVisible())
		storeColumnWidths();
}


void MaterialDatabaseSelectionWidget::setup(const QSet<parameter_t> & parameters, const QString & organization,
		const QString & application, const QString & settingsGroup)
{
	// Kept until the proxy has its new source: deleting it earlier would leave the proxy without a
	// model in between.
	MaterialTableModel * formerModel = m_model;
	m_model = new MaterialTableModel(parameters, this);
	// the parameter of each column, as the model orders them
	m_columns.clear();
	for (int c = 0; c < m_model->columnCount(); ++c)
		m_columns.push_back(m_model->columnParameter(c));

	m_parameters = parameters;
	m_organization = organization;
	m_application = application;
	m_settingsGroup = settingsGroup;

	m_columnSizes.clear();
	// Every parameter gets an entry, shown or not, so the loops over m_columnSizes and the lookups
	// by parameter find them all.
	for (int p = 0; p < MaterialBase::NUM_MP; ++p)
		m_columnSizes[static_cast<parameter_t>(p)] = defaultColumnWidth(static_cast<parameter_t>(p));

	QTableView * table = m_ui->tableView;
	table->verticalHeader()->hide();
	table->horizontalHeader()->show();

	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	// The margin is a fifth of the line spacing but at least 3 pixels: a spacing of 22 gives 22 +
	// 4 = 26, a spacing of 10 gives 10 + 3 = 13.
	const int rowHeight = lineSpacing + std::max(3, static_cast<int>(lineSpacing * 0.2));
	table->verticalHeader()->setDefaultSectionSize(rowHeight);

	table->setItemDelegate(m_delegate);
	m_proxyModel->setSourceModel(m_model);
	delete formerModel;
	// Gives the view its selection model, so the selectionChanged connection below has to come
	// after this line.
	table->setModel(m_proxyModel);
	table->setSortingEnabled(true);
	// Column 1 is a position, not a parameter: which property sorts the table at first depends on
	// the parameters chosen.
	table->sortByColumn(1, Qt::AscendingOrder);

	QHeaderView * header = table->horizontalHeader();
	header->setSectionResizeMode(QHeaderView::Interactive);
	header->setHighlightSections(false);
	header->setMinimumSectionSize(30);

	// Read back from the header, so that the model gets the height in force, and set before the
	// capability pictures are updated.
	m_model->m_rowHeight = table->verticalHeader()->defaultSectionSize();
	m_model->updateCapabilityPixmaps();

	{
		// Clearing and refilling the list changes its current index, and without the blocker the
		// slot would pass these passing values on as category filters (an index of -1 would become
		// -2). The filter is therefore reset explicitly below.
		const QSignalBlocker blocker(m_ui->comboBoxCategories);
		m_ui->comboBoxCategories->clear();
		m_ui->comboBoxCategories->addItem(tr("All"));
		// Category c lands at list index c + 1, after "All";
		// on_comboBoxCategories_currentIndexChanged() subtracts the 1 again, so both have to
		// change together.
		for (int c = 0; c < MaterialCategory::MC_UNKNOWN; ++c)
			m_ui->comboBoxCategories->addItem(MaterialCategory::name(static_cast<MaterialCategory::category_t>(c)));
	}
	// the list starts at "All" again (matters for a second setup)
	if (m_proxyModel->categoryFilter() != -1)
		m_proxyModel->setCategoryFilter(-1);

	const bool showProducer = parameters.contains(MaterialBase::MP_PRODUCER);
	m_ui->labelProducerFilterCaption->setVisible(showProducer);
	m_ui->lineEditProducerFilter->setVisible(showProducer);

	// The view and its proxy stay the same in a second setup, and the unique connection keeps one
	// selection from being reported twice.
	connect(table->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &MaterialDatabaseSelectionWidget::onMaterialSelectionChanged, Qt::UniqueConnection);
	connect(table, &QTableView::doubleClicked,
			this, &MaterialDatabaseSelectionWidget::onMaterialDoubleClicked, Qt::UniqueConnection);
	// a panel set up again while shown gets the widths of its new columns now
	if (isVisible())
		restoreColumnWidths();
}


void MaterialDatabaseSelectionWidget::setMaterials(const std::vector<MaterialBase *> & materials) {
	QTVELA_ASSERT(m_model != nullptr);
	m_model->setMaterials(materials);
}


bool MaterialDatabaseSelectionWidget::addMaterial(MaterialBase * material) {
	QTVELA_ASSERT(m_model != nullptr);
	return m_model->addMaterial(material);
}


bool MaterialDatabaseSelectionWidget::changeMaterial(MaterialBase * material) {
	QTVELA_ASSERT(m_model != nullptr);
	return m_model->changeMaterial(material);
}


void MaterialDatabaseSelectionWidget::removeMaterial(int id) {
	QTVELA_ASSERT(m_model != nullptr);
	m_model->removeMaterial(id);
}


void MaterialDatabaseSelectionWidget::selectMaterial(int id) {
	// A row of the proxy, thus of the sorted and filtered table as the view shows it, and not of
	// the table model.
	int row = m_proxyModel->getRow(id);
	if (row == -1)
		row = 0;
	// In a table without rows the fallback row 0 doesn't exist either, and nothing gets selected.
	m_ui->tableView->selectRow(row);
	m_ui->tableView->scrollTo(m_proxyModel->index(row, 0));
}


void MaterialDatabaseSelectionWidget::setMaterialNameFilter(const QString & filter) {
	// Going through the field keeps the visible text and the filter the same; its textChanged
	// signal does the filtering. Setting the text it already holds sends no signal and leaves the
	// filter alone.
	m_ui->lineEditMaterialNameFilter->setText(filter);
}


void MaterialDatabaseSelectionWidget::setProducerFilter(const QString & filter) {
	m_ui->lineEditProducerFilter->setText(filter);
}


void MaterialDatabaseSelectionWidget::setDefaultColors() {
	m_delegate->setDefaultColors();
}


void MaterialDatabaseSelectionWidget::setUserDefinedColors(const QColor & bright, const QColor & dark) {
	m_delegate->setUserDefinedColors(bright, dark);
}


void MaterialDatabaseSelectionWidget::setUserColor(const QColor & color) {
	m_delegate->setUserColor(color);
}


void MaterialDatabaseSelectionWidget::setAlternatingColors(bool on) {
	m_delegate->setAlternatingColors(on);
}


QString MaterialDatabaseSelectionWidget::parameterDescription(parameter_t p) {
	// These words are part of the stored keys, so changing one leaves the widths users have
	// already stored under the old key unread.
	switch (p) {
		case MaterialBase::MP_ID:			return "MaterialID";
		case MaterialBase::MP_CAPABILITIES:	return "MaterialParaView";
		case MaterialBase::MP_NAME:			return "MaterialName";
		case MaterialBase::MP_CATEGORY:		return "MaterialCategory";
		case MaterialBase::MP_PRODUCT_NAME:	return "MaterialProductID";
		case MaterialBase::MP_PRODUCER:		return "MaterialProducer";
		case MaterialBase::MP_DATA_SOURCE:	return "MaterialSource";
		case MaterialBase::MP_RHO:			return "MaterialRho";
		case MaterialBase::MP_CET:			return "MaterialCet";
		case MaterialBase::MP_LAMBDA:		return "MaterialLambda";
		case MaterialBase::MP_MEW:			return "MaterialMew";
		case MaterialBase::MP_W80:			return "MaterialW80";
		case MaterialBase::MP_WSAT:			return "MaterialWSat";
		case MaterialBase::MP_AW:			return "MaterialAw";
		case MaterialBase::MP_SD:			return "MaterialSd";
		case MaterialBase::MP_KAIR:			return "MaterialKair";
		default:							return QString();
	}
}


void MaterialDatabaseSelectionWidget::onMaterialSelectionChanged(const QItemSelection & selected,
																  const QItemSelection & /*deselected*/)
{
	QTextEdit * remarks = m_ui->textEditAdditional;
	// Comes first, so that the remarks of the former material are gone on the path without a
	// material too.
	remarks->clear();
	const MaterialBase * material = nullptr;
	const QModelIndexList indexes = selected.indexes();
	// The material pointer sits in the source model's index; an index of the proxy has to be
	// mapped first, as its internal pointer is the proxy's own. The first index is enough to find
	// the material.
	if (!indexes.isEmpty())
		material = static_cast<const MaterialBase *>(m_proxyModel->mapToSource(indexes.first()).internalPointer());
	// Set before the signals below, so that a receiver which changes a filter or resets the model
	// already meets the new state.
	m_materialShown = material != nullptr;
	if (material == nullptr) {
		emit materialSelected(-1);
		m_ui->labelSelectedMaterial->setText(tr("Nothing"));
		return;
	}
	// one paragraph per line, empty lines kept; shown as plain text (the remarks come from the
	// database and are never read as HTML)
	const QStringList lines = material->notes().split('\n', Qt::KeepEmptyParts);
	QTextCursor cursor(remarks->document());
	for (int i = 0; i < lines.size(); ++i) {
		// A cleared document already has one empty paragraph, which takes the first line. The
		// notes "a", empty line, "b" thus give three paragraphs, the middle one empty.
		if (i > 0)
			cursor.insertBlock();
		cursor.insertText(lines[i]);
	}
	// Inserting leaves the cursor at the end; moving it back makes long remarks show from their
	// first line.
	cursor.movePosition(QTextCursor::Start);
	remarks->setTextCursor(cursor);
	remarks->ensureCursorVisible();
	emit materialSelected(material->id());
	// Both texts are filled in by one arg() call: a name that itself contains "%1" stays as it is,
	// whereas chained calls would replace it.
	m_ui->labelSelectedMaterial->setText(QString("%1 - %2").arg(QString::number(material->id()), material->name()));
}


void MaterialDatabaseSelectionWidget::onMaterialDoubleClicked(QModelIndex index) {
	const MaterialBase * material = static_cast<const MaterialBase *>(m_proxyModel->mapToSource(index).internalPointer());
	emit doubleClickMaterials(material != nullptr ? material->id() : -1);
}


void MaterialDatabaseSelectionWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	// Index 0 becomes -1, the value for no category filter, and index 5 becomes category 4.
	m_proxyModel->setCategoryFilter(index - 1);
	if (!hasSelection())
		m_ui->textEditAdditional->clear();
	// Has to follow the filter change, since only then the view has dropped a row that is now
	// hidden.
	reportLostSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditMaterialNameFilter_textChanged(const QString & text) {
	m_proxyModel->setNameFilter(text);
	reportLostSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditProducerFilter_textChanged(const QString & text) {
	m_proxyModel->setProducerFilter(text);
	reportLostSelection();
}


void MaterialDatabaseSelectionWidget::columnSizeChanged(int /*logicalIndex*/, int /*oldSize*/, int /*newSize*/) {
}


void MaterialDatabaseSelectionWidget::columnClicked(int /*logicalIndex*/) {
}


void MaterialDatabaseSelectionWidget::updateColumnSizes(bool hasSettings) {
	QTableView * table = m_ui->tableView;
	if (!hasSettings) {
		// Room for the scroll bar is set aside whether it is visible or not, so that its appearing
		// later doesn't cover part of the last column. A viewport of 817 and a hint of 17 leave
		// 800 pixels, 80 of them for the data source.
		const int w = table->viewport()->width() - table->verticalScrollBar()->sizeHint().width();
		for (auto & size : m_columnSizes) {
			if (size.first == MaterialBase::MP_CAPABILITIES)
				size.second = CAPABILITY_COLUMN_WIDTH;
			else
				size.second = static_cast<int>(w * columnWidthFraction(size.first));
		}
	}
	size_t j = 0;
	// Walks the parameters in enum order while j counts the shown ones: with only the parameters 0
	// and 2 chosen, parameter 2 is column 1. This has to agree with the column order of the table
	// model. The test against MP_RHO below also relies on the enum order, taking the parameters
	// from there on as number columns.
	for (int p = 0; p < MaterialBase::NUM_MP; ++p) {
		const parameter_t param = static_cast<parameter_t>(p);
		if (!m_parameters.contains(param))
			continue;
		if (j < m_columns.size())
			m_columns[j] = param;
		// a computed share of 3 % leaves a number column narrower than its header ("ρ [kg/m³]")
		// and its values elided: it gets at least the header's width
		if (!hasSettings && param >= MaterialBase::MP_RHO)
			m_columnSizes[param] = std::max(m_columnSizes[param], table->horizontalHeader()->sectionSizeHint(static_cast<int>(j)));
		table->setColumnWidth(static_cast<int>(j), m_columnSizes[param]);
		++j;
	}
}


void MaterialDatabaseSelectionWidget::on_lineEditSourceFilter_textChanged(const QString & text) {
	m_proxyModel->setSourceFilter(text);
	reportLostSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditCommentFilter_textChanged(const QString & text) {
	m_proxyModel->setCommentFilter(text);
	reportLostSelection();
}


bool MaterialDatabaseSelectionWidget::hasSelection() const {
	const QItemSelectionModel * selection = m_ui->tableView->selectionModel();
	// The view has no selection model of ours before setup(), while the filter fields can already
	// call this; a null pointer counts as no selection.
	return selection != nullptr && selection->hasSelection();
}


// Reports a loss once: onMaterialSelectionChanged() resets m_materialShown, so typing on in a
// filter sends no second -1.
void MaterialDatabaseSelectionWidget::reportLostSelection() {
	// the view drops the selection of a row that a filter hides, without a selection signal
	if (m_materialShown && !hasSelection())
		onMaterialSelectionChanged(QItemSelection(), QItemSelection());
}


void MaterialDatabaseSelectionWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// Done on show and not in the constructor, because computed widths depend on the viewport
	// width, which the layout settles for showing.
	restoreColumnWidths();
}


void MaterialDatabaseSelectionWidget::restoreColumnWidths() {
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_settingsGroup);
	const bool hasSettings = settings.contains(ID_COLUMN_KEY);
	if (hasSettings) {
		// a stored width that is no positive number (a garbled store) keeps the current one
		for (auto & size : m_columnSizes) {
			// The current width is handed in as the fallback, so a parameter without a stored
			// value keeps it. Parameters that are not shown are read as well, which has no effect
			// on the table.
			const int width = settingInt(settings, columnKey(size.first), size.second);
			if (width > 0)
				size.second = width;
		}
	}
	settings.endGroup();
	// Called in both cases: with stored widths it merely applies them, without them it computes
	// them first.
	updateColumnSizes(hasSettings);
}


void MaterialDatabaseSelectionWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	storeColumnWidths();
}


void MaterialDatabaseSelectionWidget::storeColumnWidths() {
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_settingsGroup);
	// Writes the widths as the view has them, including those the user dragged, and for shown
	// columns only. A panel without the identifier column therefore doesn't write the key that
	// restoreColumnWidths() looks for. Before setup() the list is empty and nothing is written.
	for (size_t j = 0; j < m_columns.size(); ++j)
		settings.setValue(columnKey(m_columns[j]), m_ui->tableView->columnWidth(static_cast<int>(j)));
	settings.endGroup();
}

} // namespace QtVela
