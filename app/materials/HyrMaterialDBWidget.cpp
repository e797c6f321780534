/*
 * Runs the dialog that lists the built-in and user materials, filters them, ranks them by
 * similarity and takes them into the project or edits the user's files. Entries live in the lists
 * of HyrSettings; the table model shows them as rows, and the proxy model filters and sorts those.
 * A view index must therefore pass through mapToSource before it reaches an entry. Filter slots
 * change the proxy and then refresh buttons and details from the current selection. Changes to the
 * user list are followed by updateTable, because a row is nothing but a position in the two lists.
 * exec restores the stored settings before showing and saves them afterwards.
 */
#include "HyrMaterialDBWidget.h"
#include "ui_HyrMaterialDBWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <QtVela_LanguageHandler.h>
#include <QtVela_SettingsNumbers.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "HyrEditHelpers.h"
#include "HyrHelpKey.h"
#include "HyrInterfaceItemDelegate.h"
#include "HyrMaterialDBEntry.h"
#include "HyrMaterialDBProxyModel.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrMaterialEditDialog.h"
#include "HyrMaterialListExportDialog.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddMaterial.h"
#include "KeywordListQt.h"

namespace {

/*! Makes the text edit break its lines between words only and at least as wide as the widest
	word of the headings needs (each as "<h2>" shows it), so that a narrow edit (beside the
	similarity filter) never breaks a heading inside a word.
*/
void keepHeadingsWhole(QTextEdit * edit, const QStringList & headings) {
	// WordWrap never splits a word, so a word wider than the edit would run out of view; the
	// minimum width computed below prevents that for the headings.
	edit->setWordWrapMode(QTextOption::WordWrap);
	int widest = 0;
	for (const QString & heading : headings) {
		for (const QString & word : heading.split(' ', Qt::SkipEmptyParts)) {
			// Each word is laid out in a document of its own with the edit's font and margin, so
			// that idealWidth gives the width this edit would need for it. Words are measured
			// singly because a heading may still wrap between them.
			QTextDocument document;
			document.setDefaultFont(edit->font());
			document.setDocumentMargin(edit->document()->documentMargin());
			document.setHtml("<h2>" + word.toHtmlEscaped() + "</h2>");
			widest = std::max(widest, static_cast<int>(std::ceil(document.idealWidth())));
		}
	}
	// Room for the frame on both sides and for a vertical scroll bar, which would otherwise take
	// its width from the text as soon as it appears. With a widest word of 119, a frame of 1 and a
	// scroll bar of 16 the minimum becomes 119 + 2 + 16 = 137.
	const int frame = 2 * edit->frameWidth() + edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit);
	// Only raises the minimum; a larger one that is already set stays.
	edit->setMinimumWidth(std::max(edit->minimumWidth(), widest + frame));
}

/*! The settings group of the table settings. */
const char * const SETTINGS_GROUP = "MaterialDBWidget";

/*! The distance limit that switches the similarity filter off (with all targets -1). */
const double NO_SIMILARITY_LIMIT = 1e25;

/*! Number of material categories listed after "All". */
const int NUM_CATEGORIES = 14;

} // namespace


// Builds the dialog in a fixed order: form, models, combo boxes, size, similarity fields. The last
// call needs the selection model and both models, so it must stay behind them.
HyrMaterialDBWidget::HyrMaterialDBWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui::HyrMaterialDBWidget)
{
	// Also connects the slots named on_object_signal by their names, so there are no connect calls
	// for them here. From this point on, changing a widget can already run such a slot, and these
	// use the two models.
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_MATERIAL_DB_DIALOG);

	QTableView * table = m_ui->tableViewMaterialDB;
	table->verticalHeader()->setVisible(false);
	table->horizontalHeader()->setVisible(true);
	setTableViewRowHeight(table, false);
	m_ui->checkBoxShowMateriaData->setChecked(false);
	m_ui->checkBoxShowMateriaData->setEnabled(false);
	m_ui->groupBoxMaterialView->setVisible(false);

	// Both models are children of the dialog and are deleted with it.
	m_tableModel = new HyrMaterialDBTableModel(this);
	m_tableModel->setLanguage(QtVela::LanguageHandler::langId().toUtf8());
	// the capability pictures are drawn as they are, from the left edge of their cells
	table->setItemDelegateForColumn(HyrMaterialDBTableModel::ColParametrization, new HyrInterfaceItemDelegate(this));
	m_proxyModel = new HyrMaterialDBProxyModel(this);
	m_proxyModel->setSourceModel(m_tableModel);
	// setModel gives the view a new selection model. The connection to selectionChanged further
	// down has to come after it, or it would watch an object the view no longer uses.
	table->setModel(m_proxyModel);
	table->setSortingEnabled(true);

	// The first item added moves the current index from -1 to 0, which would run the category slot
	// while the list is still being filled; hence the blocked signals.
	m_ui->comboBoxCategory->blockSignals(true);
	m_ui->comboBoxCategory->addItem(tr("All"));
	// "All" takes index 0, so category i sits at index i + 1: category 3 is index 4. The proxy
	// model is given this combo box index, not the category number.
	for (int i = 0; i < NUM_CATEGORIES; ++i)
		m_ui->comboBoxCategory->addItem(KeywordListQt::MaterialDescription("MaterialCategory::CategoryID", i));
	m_ui->comboBoxCategory->blockSignals(false);

	connect(table->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &HyrMaterialDBWidget::onMaterialSelectionChanged);
	// clicked comes only from the user, not from setChecked. Code that sets these boxes must pass
	// capabilityMask to the proxy model itself, as exec does.
	connect(m_ui->checkBoxVapor, &QCheckBox::clicked, this, &HyrMaterialDBWidget::checkBoxCapabilitiesClicked);
	connect(m_ui->checkBoxLiquid, &QCheckBox::clicked, this, &HyrMaterialDBWidget::checkBoxCapabilitiesClicked);
	connect(m_ui->checkBoxAirFlow, &QCheckBox::clicked, this, &HyrMaterialDBWidget::checkBoxCapabilitiesClicked);
	m_ui->checkBoxVapor->setChecked(false);
	m_ui->checkBoxLiquid->setChecked(false);

	m_ui->comboBoxLanguage->blockSignals(true);
	m_ui->comboBoxLanguage->addItem(tr("English"), QString("en"));
	m_ui->comboBoxLanguage->addItem(tr("German"), QString("de"));
	m_ui->comboBoxLanguage->addItem(tr("Italian"), QString("it"));
	// The item data holds the language id, so the search does not depend on the translated item
	// texts. It gives -1 for a program language other than these three; the table then falls back
	// to English together with the combo box.
	const int languageIndex = m_ui->comboBoxLanguage->findData(QtVela::LanguageHandler::langId());
	if (languageIndex >= 0)
		m_ui->comboBoxLanguage->setCurrentIndex(languageIndex);
	else {
		m_ui->comboBoxLanguage->setCurrentIndex(0);
		m_tableModel->setLanguage("en");
	}
	m_ui->comboBoxLanguage->blockSignals(false);

	// 70 % of the screen's available area, halves rounded away from zero
	if (QScreen * screen = screen_for_widget(this)) {
		// An available area of 1920 x 1040 gives a dialog of 1344 x 728. Without a screen the size
		// from the form stays.
		const QRect available = screen->availableGeometry();
		resize(static_cast<int>(std::lround(0.7 * available.width())),
			   static_cast<int>(std::lround(0.7 * available.height())));
	}

	// The hidden boxes remain in use: capabilityMask reads all six, and the states of vapor,
	// liquid and air flow are stored with the table settings.
	m_ui->labelCapabilityFilter->setVisible(false);
	for (QCheckBox * box : { m_ui->checkBoxThermal, m_ui->checkBoxVapor, m_ui->checkBoxLiquid,
							 m_ui->checkBoxAirFlow, m_ui->checkBoxSalt, m_ui->checkBoxVOC })
	{
		box->setVisible(false);
	}
	m_ui->widgetSimilarMaterialFilter->setVisible(false);
	keepHeadingsWhole(m_ui->textEditComments, { tr("Comments"), tr("Producer data sheet") });
	keepHeadingsWhole(m_ui->textEditDates, { tr("Dates") });

	// For the two quantities without a practical upper bound the largest double stands in as the
	// limit.
	const double LARGEST = std::numeric_limits<double>::max();
	m_ui->lineEditDensity->setup(0, 23000, tr("Density must be between 0 and 23000kg/m3"), true, true);
	m_ui->lineEditLambda->setup(0, 100000, tr("Lambda must be between 0 and 100000W/mK"), true, true);
	m_ui->lineEditMy->setup(0, LARGEST, tr("mew must be greater 0"), true, true);
	m_ui->lineEditAw->setup(0, LARGEST, tr("Aw must be greater 0"), true, true);
	m_ui->lineEditTheta80->setup(0, 1000, tr("w80 must be between 0 and 1000kg/m3"), true, true);
	m_ui->lineEditThetaEff->setup(0, 1000, tr("wEff must be between 0 and 1000kg/m3"), true, true);
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEditDensity, m_ui->lineEditLambda, m_ui->lineEditMy,
											   m_ui->lineEditAw, m_ui->lineEditTheta80, m_ui->lineEditThetaEff })
	{
		// One slot serves all six fields, as a search always reads all of them together.
		connect(edit, &QLineEdit::editingFinished, this, &HyrMaterialDBWidget::paraSimilarMaterialEditingFinished);
		// 0 leaves a quantity out of the search, since similarityFlags sets a bit only for targets
		// above 0.
		edit->setValue(0);
	}

	m_ui->pushButtonExportList->setVisible(false);
	refreshSelectionState();
}


HyrMaterialDBWidget::~HyrMaterialDBWidget() {
	// Frees only the structure with the widget pointers; the widgets themselves are children of
	// the dialog and go with it.
	delete m_ui;
}


// Prepares the table anew for each showing, runs the dialog modally and stores widths and filters
// when it ends, whether it was accepted or rejected.
int HyrMaterialDBWidget::exec() {
	if (m_tableModel->language().isEmpty()) {
		const QString langId = QtVela::LanguageHandler::langId();
		m_tableModel->setLanguage(langId.toUtf8());
		m_ui->comboBoxLanguage->blockSignals(true);
		const int index = m_ui->comboBoxLanguage->findData(langId);
		if (index >= 0)
			m_ui->comboBoxLanguage->setCurrentIndex(index);
		m_ui->comboBoxLanguage->blockSignals(false);
	}
	readTabelSettings();
	// The icons are as high as a table row, so they have to be rebuilt when the row height
	// changes.
	m_tableModel->updateCapabilityIcons(36, m_ui->tableViewMaterialDB->verticalHeader()->defaultSectionSize());
	m_ui->tableViewMaterialDB->clearSelection();
	refreshSelectionState();
	m_tableModel->updateUsedInProject();
	// Must follow readTabelSettings: that sets the boxes with setChecked, which sends no clicked
	// signal, so the proxy model would otherwise keep the mask of the time before.
	m_proxyModel->setCapabilityFilter(capabilityMask());
	m_ui->groupBoxMaterialView->setVisible(false);
	// without stored widths: sized once the dialog shows (its width then limits a column), after
	// the icons and the bold names of used materials, which take room of their own
	if (!hasStoredColumnWidths())
		QTimer::singleShot(0, this, &HyrMaterialDBWidget::fitColumnsToContents);
	const int result = QDialog::exec();
	saveTabelSettings();
	return result;
}


// Puts category, name, deprecated, similarity and simulation type back to their defaults. The
// capability boxes, the language and the column widths keep their state.
void HyrMaterialDBWidget::resetFilters() {
	m_ui->comboBoxCategory->setCurrentIndex(0);
	m_ui->lineEditName->clear();
	// clear sends textChanged but not textEdited, the signal the name slot listens to, so the
	// filter has to be emptied here as well.
	m_proxyModel->setNameFilter(QString());
	m_ui->checkBoxShowDeprcated->setChecked(false);
	m_ui->checkBoxSearchSimilar->setChecked(false);
	// The slot of the check box reacts to clicked only; after setChecked the panel must be hidden
	// and the similarity cleared by hand.
	m_ui->widgetSimilarMaterialFilter->setVisible(false);
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEditDensity, m_ui->lineEditLambda, m_ui->lineEditMy,
											   m_ui->lineEditAw, m_ui->lineEditTheta80, m_ui->lineEditThetaEff })
	{
		edit->setValue(0);
	}
	clearSimilarity();
	m_ui->radioButtonHygrothermalSimulation->setChecked(true);
	refreshSelectionState();
}


void HyrMaterialDBWidget::setupSimilaritySearch(const QString & name, double rho, double lambda, double mu,
												double aw, double theta80, double thetaEff, bool hygrothermal)
{
	// Starts from cleared filters so that nothing left from an earlier search narrows the ranking.
	// The simulation type is set before the search at the end, because the ranking covers only
	// rows that pass the other filters.
	resetFilters();
	// set by program: the name filter follows only edits by the user
	m_ui->lineEditName->setText(name);
	if (hygrothermal)
		m_ui->radioButtonHygrothermalSimulation->setChecked(true);
	else
		m_ui->radioButtonThermalSimulation->setChecked(true);
	// Without a single target above 0 there is nothing to compare with: the dialog then shows the
	// name and the simulation type, and the similarity stays switched off by resetFilters.
	if (!(rho > 0 || lambda > 0 || mu > 0 || aw > 0 || theta80 > 0 || thetaEff > 0))
		return;
	m_ui->checkBoxSearchSimilar->setChecked(true);
	m_ui->widgetSimilarMaterialFilter->setVisible(true);
	m_ui->lineEditDensity->setValue(rho);
	m_ui->lineEditLambda->setValue(lambda);
	m_ui->lineEditMy->setValue(mu);
	m_ui->lineEditAw->setValue(aw);
	// The moisture contents arrive as volume fractions while the fields show kg/m3: 0.02 is shown
	// as 20. paraSimilarMaterialEditingFinished divides by 1000 again.
	m_ui->lineEditTheta80->setValue(1000 * theta80);
	m_ui->lineEditThetaEff->setValue(1000 * thetaEff);
	paraSimilarMaterialEditingFinished();
}


// Packs the six boxes into one number, one bit each: vapor and air flow checked give 2 + 8 = 10,
// no box checked gives 0.
int HyrMaterialDBWidget::capabilityMask() const {
	int mask = 0;
	if (m_ui->checkBoxThermal->isChecked())
		mask += 1;
	if (m_ui->checkBoxVapor->isChecked())
		mask += 2;
	if (m_ui->checkBoxLiquid->isChecked())
		mask += 4;
	if (m_ui->checkBoxAirFlow->isChecked())
		mask += 8;
	if (m_ui->checkBoxSalt->isChecked())
		mask += 16;
	if (m_ui->checkBoxVOC->isChecked())
		mask += 32;
	return mask;
}


// *** Filters ***

void HyrMaterialDBWidget::on_comboBoxCategory_currentIndexChanged(int index) {
	// Index 0 is "All"; every other index is the category number plus one.
	m_proxyModel->setCategoryFilter(index);
	refreshSelectionState();
}


void HyrMaterialDBWidget::on_lineEditName_textEdited(const QString & arg1) {
	// Runs for typing only. Text set by the program leaves the filter alone, which
	// setupSimilaritySearch relies on when it shows a name without filtering by it.
	m_proxyModel->setNameFilter(arg1);
	refreshSelectionState();
}


void HyrMaterialDBWidget::on_checkBoxShowDeprcated_toggled(bool checked) {
	// toggled is also sent when setChecked changes the state, so readTabelSettings and
	// resetFilters update this filter without a call of their own.
	m_proxyModel->setShowDeprecatedFilter(checked);
	refreshSelectionState();
}


void HyrMaterialDBWidget::checkBoxCapabilitiesClicked() {
	m_proxyModel->setCapabilityFilter(capabilityMask());
	refreshSelectionState();
}


void HyrMaterialDBWidget::on_radioButtonThermalSimulation_toggled(bool checked) {
	// A change of the radio buttons reaches both slots, one with true and one with false; only the
	// button switched on sets the filter.
	if (!checked)
		return;
	m_proxyModel->setSimulationTypeFilter(0);
	refreshSelectionState();
}


void HyrMaterialDBWidget::on_radioButtonHygrothermalSimulation_toggled(bool checked) {
	if (!checked)
		return;
	m_proxyModel->setSimulationTypeFilter(1);
	refreshSelectionState();
}


void HyrMaterialDBWidget::on_comboBoxLanguage_currentIndexChanged(int index) {
	// Resets the table model, which drops the selection; the next call brings the buttons and
	// details in line with that.
	m_tableModel->setLanguage(m_ui->comboBoxLanguage->itemData(index).toString().toUtf8());
	refreshSelectionState();
	m_ui->groupBoxMaterialView->setVisible(false);
}


// *** Selection ***

void HyrMaterialDBWidget::refreshSelectionState() {
	// Needed after filter changes and model resets: a selection model that is reset clears its
	// selection without sending selectionChanged. The two empty arguments do no harm, as the slot
	// ignores them.
	onMaterialSelectionChanged(QItemSelection(), QItemSelection());
}


void HyrMaterialDBWidget::onMaterialSelectionChanged(const QItemSelection &, const QItemSelection &) {
	// Reads the whole current selection, not the change passed in, so the result is the same
	// whether a signal or refreshSelectionState calls it. Details always belong to the first
	// selected row.
	const QModelIndexList rows = m_ui->tableViewMaterialDB->selectionModel()->selectedRows(0);
	// Row -1 stands for "nothing selected"; entry returns null for it, so an empty selection and a
	// row outside the lists end in the same branch below.
	const int sourceRow = rows.isEmpty() ? -1 : m_proxyModel->mapToSource(rows.first()).row();
	const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow);
	if (entry == nullptr) {
		m_ui->toolButtonRemove->setEnabled(false);
		m_ui->pushButtonImport->setEnabled(false);
		m_ui->toolButtonModify->setEnabled(false);
		m_ui->toolButtonViewMaterial->setEnabled(false);
		m_ui->toolButtonDuplicate->setEnabled(false);
		m_ui->groupBoxMaterialView->setVisible(false);
		m_ui->checkBoxShowMateriaData->setEnabled(false);
		m_ui->textEditComments->clear();
		m_ui->textEditDates->clear();
		return;
	}
	m_ui->checkBoxShowMateriaData->setEnabled(true);
	m_ui->groupBoxMaterialView->setVisible(m_ui->checkBoxShowMateriaData->isChecked());
	// These four actions need exactly one selected row; with several rows the details still show
	// the first.
	const bool single = rows.size() == 1;
	m_ui->pushButtonImport->setEnabled(single);
	m_ui->toolButtonModify->setEnabled(single);
	m_ui->toolButtonViewMaterial->setEnabled(single);
	m_ui->toolButtonDuplicate->setEnabled(single);
	// User entries follow the built-in ones in the table. With 300 built-in materials, row 299 is
	// the last built-in and row 300 the first user material, the first one that can be removed.
	const bool userMaterial = static_cast<std::size_t>(sourceRow) >= HyrSettings::instance().m_materialDB.size();
	m_ui->toolButtonRemove->setEnabled(userMaterial);
	m_ui->widgetChartView->setMaterial(entry->m_material);
	m_ui->textEditComments->setHtml(commentsHtml(sourceRow));
	m_ui->textEditDates->setHtml(datesHtml(sourceRow));
}


// The row must have an entry, since the pointer is used without a check;
// onMaterialSelectionChanged calls this only after its own null test.
QString HyrMaterialDBWidget::commentsHtml(int sourceRow) const {
	const MM::MaterialIdentification & ident = HyrMaterialDBTableModel::entry(sourceRow)->m_material.m_identification;
	// Takes the language chosen in the dialog, and English when the comments have no text in it.
	std::string langId = m_ui->comboBoxLanguage->currentData().toString().toStdString();
	if (!ident.m_comments.hasLanguage(langId))
		langId = "en";
	// texts of material files are shown as text, never as markup; every ';' starts a new line
	QStringList commentLines = QString::fromStdString(ident.m_comments.string(langId, false)).split(';');
	// Escaping comes after the split at ';' on purpose: the entities that replace characters such
	// as '<' end in a ';' themselves and would be cut apart if the order were reversed.
	for (QString & line : commentLines)
		line = line.toHtmlEscaped();
	QStringList lines;
	lines << "<html><body>";
	lines << "<h2>" + tr("Comments") + "</h2>";
	lines << commentLines.join("<br>");
	// The heading is left out together with the text when no data sheet is given.
	if (!ident.m_dataSheetSource.empty()) {
		lines << "<h2>" + tr("Producer data sheet") + "</h2>";
		lines << QString("%1<br>").arg(QString::fromStdString(ident.m_dataSheetSource).toHtmlEscaped());
	}
	lines << "</body></html>";
	return lines.join('\n');
}


// As with commentsHtml, the row must have an entry.
QString HyrMaterialDBWidget::datesHtml(int sourceRow) const {
	const MM::MaterialIdentification & ident = HyrMaterialDBTableModel::entry(sourceRow)->m_material.m_identification;
	QStringList lines;
	lines << "<html><body>";
	lines << "<h2>" + tr("Dates") + "</h2>";
	// Holds pointers to the texts in the entry, not copies; they are used only within this method,
	// while the entry stays unchanged.
	const std::pair<const std::string *, QString> dates[] = {
		{ &ident.m_date, tr("Data set date") },
		{ &ident.m_productionDate, tr("Production date") },
		{ &ident.m_samplingDate, tr("Sampling date") }
	};
	for (const auto & d : dates) {
		// An empty or unreadable date gives an invalid QDate, and then its heading is skipped too.
		// With none valid, only the main heading remains.
		const QDate date = string2Date(*d.first);
		if (!date.isValid())
			continue;
		lines << "<h3>" + d.second + "</h3>";
		// 5 March 2015 becomes "05.03. 2015".
		lines << date.toString("dd.MM. yyyy");
	}
	lines << "</body></html>";
	return lines.join('\n');
}


void HyrMaterialDBWidget::on_checkBoxShowMateriaData_toggled(bool checked) {
	m_ui->groupBoxMaterialView->setVisible(checked);
}


// *** Table settings ***

void HyrMaterialDBWidget::saveTabelSettings() {
	// Writes under the same keys that readTabelSettings reads. All column widths are written
	// together, which is why the key of the first column alone can tell whether widths are stored.
	const HyrSettings & s = HyrSettings::instance();
	QSettings settings(s.m_organization, s.m_appName);
	settings.beginGroup(SETTINGS_GROUP);
	for (int c = 0; c < HyrMaterialDBTableModel::NumColumns; ++c)
		settings.setValue(HyrMaterialDBTableModel::columnSettingsKey(c), m_ui->tableViewMaterialDB->columnWidth(c));
	settings.setValue("FilterVaporTransport", m_ui->checkBoxVapor->isChecked());
	settings.setValue("FilterLiquidTransport", m_ui->checkBoxLiquid->isChecked());
	settings.setValue("FilterAirTransport", m_ui->checkBoxAirFlow->isChecked());
	settings.setValue("FilterShowDeprecated", m_ui->checkBoxShowDeprcated->isChecked());
	settings.endGroup();
}


void HyrMaterialDBWidget::readTabelSettings() {
	const HyrSettings & s = HyrSettings::instance();
	QSettings settings(s.m_organization, s.m_appName);
	settings.beginGroup(SETTINGS_GROUP);
	QTableView * table = m_ui->tableViewMaterialDB;
	// Without the first column's key no widths have been stored yet, and the current ones stay
	// until fitColumnsToContents runs.
	if (settings.contains(HyrMaterialDBTableModel::columnSettingsKey(HyrMaterialDBTableModel::ColID))) {
		for (int c = 0; c < HyrMaterialDBTableModel::NumColumns; ++c) {
			// The current width is the default, so a column whose key is missing keeps the width
			// it has.
			const int width = QtVela::settingInt(settings, HyrMaterialDBTableModel::columnSettingsKey(c), table->columnWidth(c));
			table->setColumnWidth(c, width);
		}
	}
	// Each box keeps its present state when no value is stored. The three capability boxes do not
	// inform the proxy model here; the caller does that afterwards.
	m_ui->checkBoxVapor->setChecked(settings.value("FilterVaporTransport", m_ui->checkBoxVapor->isChecked()).toBool());
	m_ui->checkBoxLiquid->setChecked(settings.value("FilterLiquidTransport", m_ui->checkBoxLiquid->isChecked()).toBool());
	m_ui->checkBoxAirFlow->setChecked(settings.value("FilterAirTransport", m_ui->checkBoxAirFlow->isChecked()).toBool());
	m_ui->checkBoxShowDeprcated->setChecked(settings.value("FilterShowDeprecated",
														   m_ui->checkBoxShowDeprcated->isChecked()).toBool());
	settings.endGroup();
}


// exec asks this before it shows the dialog; as it saves the widths on closing, automatic fitting
// happens only until the first save.
bool HyrMaterialDBWidget::hasStoredColumnWidths() const {
	const HyrSettings & s = HyrSettings::instance();
	QSettings settings(s.m_organization, s.m_appName);
	settings.beginGroup(SETTINGS_GROUP);
	return settings.contains(HyrMaterialDBTableModel::columnSettingsKey(HyrMaterialDBTableModel::ColID));
}


void HyrMaterialDBWidget::fitColumnsToContents() {
	QTableView * table = m_ui->tableViewMaterialDB;
	table->resizeColumnsToContents();
	// No column may take more than two fifths of the dialog, so one long path cannot push the
	// others out of view. A width of 1344 gives 537 with integer division; the 1 keeps the limit
	// positive for a tiny dialog.
	const int widest = std::max(1, width() * 2 / 5);
	for (int c = 0; c < HyrMaterialDBTableModel::NumColumns; ++c)
		if (table->columnWidth(c) > widest)
			table->setColumnWidth(c, widest);
}


// Makes room for the row after it was marked as used. Columns only grow, up to two fifths of the
// dialog width, so a wider setting made by the user survives.
void HyrMaterialDBWidget::widenColumnsForUsedMaterial(int sourceRow) {
	QTableView * table = m_ui->tableViewMaterialDB;
	const int widest = std::max(1, width() * 2 / 5);
	for (int c = 0; c < HyrMaterialDBTableModel::NumColumns; ++c) {
		// A row hidden by the filters maps to an invalid index and needs no room.
		const QModelIndex index = m_proxyModel->mapFromSource(m_tableModel->index(sourceRow, c));
		if (!index.isValid() || table->isColumnHidden(c))
			continue;
		// the cell in its (bold) font, as the delegate sizes it, and the grid line beside it (as
		// the table counts it when it fits a column to its contents)
		const int needed = std::min(widest, table->sizeHintForIndex(index).width() + (table->showGrid() ? 1 : 0));
		// With a limit of 537, a cell that needs 600 widens a column of 200 to 537, while a column
		// of 580 stays as it is.
		if (table->columnWidth(c) < needed)
			table->setColumnWidth(c, needed);
	}
}


// *** Similar-material search ***

void HyrMaterialDBWidget::setSimilarity(const MM::BaseParameter & target, double limit) {
	// Gives the same target and limit to both models: the proxy model hides rows with them, the
	// table model colours the rows left. Setting only one would let colours and visible rows
	// disagree.
	m_similarityTarget = target;
	m_similarityLimit = limit;
	m_proxyModel->setSimilarityFilter(target, limit);
	m_tableModel->setSimilarityParameters(target, limit);
	// the colours of the table model changed without a signal
	m_ui->tableViewMaterialDB->viewport()->update();
	refreshSelectionState();
}


void HyrMaterialDBWidget::clearSimilarity() {
	// A default target together with the huge limit, so the similarity hides no row and the other
	// filters alone decide.
	setSimilarity(MM::BaseParameter(), NO_SIMILARITY_LIMIT);
}


// Ranks the rows that pass the other filters by their distance to the entered values and sets the
// limit so that about the requested number remains visible. Fields, spin box, update button and
// setupSimilaritySearch all end up here.
void HyrMaterialDBWidget::paraSimilarMaterialEditingFinished() {
	MM::BaseParameter target;
	target.m_rho = m_ui->lineEditDensity->value();
	target.m_lambda = m_ui->lineEditLambda->value();
	target.m_mew = m_ui->lineEditMy->value();
	target.m_aw = m_ui->lineEditAw->value();
	// The field shows kg/m3, the target is a volume fraction: 20 becomes 0.02.
	target.m_theta80 = m_ui->lineEditTheta80->value() / 1000;
	// There is no input field for this value; at -1 it gets no bit in similarityFlags and stays
	// out of the distance.
	target.m_thetaPor = -1;
	target.m_thetaEff = m_ui->lineEditThetaEff->value() / 1000;
	const int flags = HyrMaterialDBTableModel::similarityFlags(target);
	// With no row to rank or no target above 0 there is no search to do, and any earlier
	// similarity limit is lifted.
	if (m_proxyModel->rowCount() == 0 || flags == 0) {
		clearSimilarity();
		return;
	}
	// the ranking always starts from every row that passes the other filters
	clearSimilarity();
	std::vector<double> distances;
	const int rows = m_proxyModel->rowCount();
	distances.reserve(static_cast<std::size_t>(rows));
	// Goes through the proxy rows, so only materials passing category, name, type and the other
	// filters count towards the ranking.
	for (int r = 0; r < rows; ++r) {
		const int sourceRow = m_proxyModel->mapToSource(m_proxyModel->index(r, 0)).row();
		const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow);
		if (entry != nullptr)
			distances.push_back(MM::materialDistance(entry->m_material, target, flags));
	}
	// Ascending order makes the limit a simple lookup by position.
	std::sort(distances.begin(), distances.end());
	const std::size_t n = static_cast<std::size_t>(m_ui->spinBoxSimilarMaterialsNumber->value());
	// Kept only when no distance was collected. Otherwise the limit lies one percent above a
	// distance from the list: for distances 1, 3, 5, 9 and n = 2 it is 1.01 * 5 = 5.05; from n = 4
	// on the largest is taken, 9.09.
	double limit = 1.01 * NO_SIMILARITY_LIMIT;
	if (!distances.empty())
		limit = 1.01 * (n < distances.size() ? distances[n] : distances.back());
	setSimilarity(target, limit);
}


void HyrMaterialDBWidget::on_checkBoxSearchSimilar_clicked(bool checked) {
	// Switching on only opens the panel; the ranking starts with an edited field, a new count or
	// the update button. Switching off lifts the limit but leaves the entered values for next
	// time.
	m_ui->widgetSimilarMaterialFilter->setVisible(checked);
	if (!checked)
		clearSimilarity();
}


void HyrMaterialDBWidget::on_pushButtonUpdateSimilarity_clicked() {
	paraSimilarMaterialEditingFinished();
}


void HyrMaterialDBWidget::on_spinBoxSimilarMaterialsNumber_valueChanged(int) {
	paraSimilarMaterialEditingFinished();
}


// *** Buttons ***

void HyrMaterialDBWidget::on_pushButtonHelp_clicked() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_MATERIAL_DB_DIALOG);
}


void HyrMaterialDBWidget::on_pushButtonClose_clicked() {
	// Closing the dialog ends QDialog::exec, after which exec stores the table settings.
	close();
}


void HyrMaterialDBWidget::on_pushButtonExportList_clicked() {
	HyrMaterialListExportDialog dialog(nullptr);
	// Collects the rows through the proxy model, so the list holds just the visible materials in
	// the order shown.
	const int rows = m_proxyModel->rowCount();
	for (int r = 0; r < rows; ++r) {
		const int sourceRow = m_proxyModel->mapToSource(m_proxyModel->index(r, 0)).row();
		// The dialog receives pointers into the lists of HyrSettings, not copies. They stay valid
		// only as long as these lists are not changed, so nothing may edit the database while the
		// dialog runs.
		if (const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow))
			dialog.m_materials.push_back(&entry->m_material);
	}
	if (dialog.exec() != QDialog::Accepted)
		return;
	if (dialog.exportList())
		QMessageBox::information(this, tr("Material list export"),
								 tr("The list of all visible materials was successfully export as csv file."));
	else
		QMessageBox::information(this, tr("Material list export"), tr("Error while exporting csv file."));
}


// *** Import into the project ***

void HyrMaterialDBWidget::on_pushButtonImport_clicked() {
	// each selected row once
	std::set<int> sourceRows;
	// Source rows are gathered before the first import, because marking a row as used announces a
	// change and view positions need not outlast that. The set also brings them into ascending
	// order.
	for (const QModelIndex & index : m_ui->tableViewMaterialDB->selectionModel()->selectedRows(0))
		sourceRows.insert(m_proxyModel->mapToSource(index).row());
	for (int row : sourceRows)
		importMaterial(row);
}


void HyrMaterialDBWidget::on_tableViewMaterialDB_doubleClicked(const QModelIndex & index) {
	// A double click does nothing without a project, whereas the import button then hands the
	// material on through materialAddedFromDB.
	if (!HyrProjectHandler::instance().isValid())
		return;
	importMaterial(m_proxyModel->mapToSource(index).row());
}


// Builds a reference from the entry. Without a project it is sent out as a signal; with one, it is
// checked for a duplicate, shown for editing and added through an undo action. The row is marked
// as used only where the import went through.
void HyrMaterialDBWidget::importMaterial(int sourceRow) {
	const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow);
	if (entry == nullptr)
		return;
	const MM::Material & material = entry->m_material;
	HYGRION::MaterialReference ref;
	try {
		const std::string name = material.m_identification.m_name.string(m_tableModel->language().toStdString(), true);
		// one pass over the pattern: a "%" in the name is no placeholder
		ref.m_displayName = QString("%1 [%2]").arg(QString::fromUtf8(name.c_str()), QString::number(material.m_id))
									.toUtf8().toStdString();
		// Takes the path text of the table, which can start with a placeholder for a database
		// folder instead of the absolute path. The duplicate check below compares this form.
		ref.m_filename = KOR::Path(m_tableModel->data(m_tableModel->index(sourceRow, HyrMaterialDBTableModel::ColFilePath))
								   .toString().toUtf8().toStdString());
	}
	catch (KOR::Exception &) {
		// the reference goes on as far as it was filled
	}
	// Set outside the try block, so colour and hatching are filled even if the name or path
	// failed.
	ref.m_color = material.m_identification.m_color;
	ref.m_hatchCode = static_cast<unsigned int>(material.m_identification.m_hatching);

	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// With no project there are no references to compare with and no undo action to create; the
	// receiver of the signal takes the reference from here.
	if (!handler.isValid()) {
		emit materialAddedFromDB(ref);
		m_tableModel->markUsedInProject(sourceRow);
		widenColumnsForUsedMaterial(sourceRow);
		return;
	}
	// the same path text only: another form of the path to that file is a reference of its own
	for (const HYGRION::MaterialReference & existing : handler.project().m_materials.m_materialReferences) {
		if (existing.m_filename.str() == ref.m_filename.str()) {
			showCritical(tr("Material Import"), tr("Material has been imported already into the project."));
			return;
		}
	}
	HyrMaterialReferenceEditDialog dialog(nullptr);
	// Cancelling leaves both the project and the mark of the row as they were.
	if (!dialog.edit(ref, -1))
		return;
	HyrUndoAddMaterial::createUndoAction(ref);
	m_tableModel->markUsedInProject(sourceRow);
	widenColumnsForUsedMaterial(sourceRow);
}


// *** User material database ***

QString HyrMaterialDBWidget::absoluteDatabasePath(const QString & fileName) {
	HyrSettings & s = HyrSettings::instance();
	// Turns a path text of the table into a real path: with the user folder /data/mat, "${User
	// Material Database}/brick_2015.m6" becomes /data/mat/brick_2015.m6. Neither placeholder
	// contains the other, so the order of the two replacements does not matter. A path without a
	// placeholder is only made absolute.
	QString path = fileName;
	path.replace("${Material Database}", s.m_directories[HyrSettings::DT_MATERIAL_DATABASE]);
	path.replace("${User Material Database}", s.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE]);
	return QFileInfo(path).absoluteFilePath();
}


void HyrMaterialDBWidget::updateTable() {
	// Has to run after every change of the user list, since icons and used marks are kept by row
	// number. The reset inside drops the selection, so callers select anew or refresh the details.
	m_tableModel->updateTable(36, m_ui->tableViewMaterialDB->verticalHeader()->defaultSectionSize());
}


QString HyrMaterialDBWidget::editorLanguage() {
	// no language chosen by the user: the one the program runs in
	const QString langId = HyrSettings::instance().m_langId;
	return langId.isEmpty() ? QtVela::LanguageHandler::langId() : langId;
}


HyrMaterialEditDialog * HyrMaterialDBWidget::materialEditDialog() {
	// The editor is created on first use and then kept for adding, modifying and viewing. Its
	// language is set only at that moment.
	if (m_materialEditDialog == nullptr) {
		m_materialEditDialog = createMaterialEditDialog();
		m_materialEditDialog->setLanguage(editorLanguage().toStdString());
	}
	return m_materialEditDialog;
}


HyrMaterialEditDialog * HyrMaterialDBWidget::createMaterialEditDialog() {
	// The dialog is the parent and therefore deletes the editor.
	return new HyrMaterialEditDialog(this);
}


// Returns the first selected material as its file holds it, with the path text of the table in
// fileName. False means nothing selected or an unreadable file; fileName may already be filled
// then, so callers must go by the return value.
bool HyrMaterialDBWidget::selectedMaterial(MM::Material & material, QString & fileName) {
	const QModelIndexList rows = m_ui->tableViewMaterialDB->selectionModel()->selectedRows(0);
	if (rows.isEmpty())
		return false;
	const int sourceRow = m_proxyModel->mapToSource(rows.first()).row();
	const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow);
	if (entry == nullptr)
		return false;
	fileName = m_tableModel->data(m_tableModel->index(sourceRow, HyrMaterialDBTableModel::ColFilePath)).toString();
	// the list holds the material prepared for calculation, which must not reach a file
	const QString path = QString::fromStdString(entry->m_material.m_filename.str());
	try {
		material.read(KOR::Path(path.toUtf8().toStdString()));
	}
	catch (KOR::Exception & ex) {
		// The user gets a short message, the full chain of causes goes to the error output.
		ex.writeMsgStackToError();
		showCritical(tr("Error reading file"), tr("Could not read material file '%1'.").arg(path));
		return false;
	}
	return true;
}


// Asks for a file and returns its bare name including ID and extension, or an empty string when
// the user cancels or a check fails. Nothing is written here; callers put the folder placeholder
// in front and pass the result to editUserMaterial.
QString HyrMaterialDBWidget::selectNewUserMaterialFileName(QWidget * parent) {
	HyrSettings & s = HyrSettings::instance();
	const QString userDir = s.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE];
	// mkpath creates missing parent folders as well, and the folder must exist before the file
	// dialog can open in it.
	if (!QDir(userDir).exists() && !QDir().mkpath(userDir)) {
		showCritical(tr("Error creating directory"), tr("Cannot create directory '%1' for user material database.").arg(userDir));
		return QString();
	}
	showDoNotShowAgainMessage("matfile_with_id_suffix", tr("New material IDs"),
							  tr("When specifying a new material file name, you can use the suffix '_XXX' to explicitly specify "
								 "the new material ID, which otherwise would be random-generated. For example, 'brick_2015' will "
								 "set the material ID 2015 in the new material."));
	const QString chosen = getSaveFileName(parent, tr("Select material file name"), userDir, tr("Material files (*.m6)"));
	if (chosen.isEmpty())
		return QString();

	// the reader lists only the files directly in the folder
	const QFileInfo chosenInfo(QDir(userDir).absoluteFilePath(chosen));
	// Compares resolved paths, so that two spellings of the same folder count as equal.
	if (HyrMaterialEditDialog::resolvedPath(chosenInfo.absolutePath()) != HyrMaterialEditDialog::resolvedPath(userDir)) {
		showCritical(tr("Invalid file location"),
					 tr("User material files must lie directly in the user material database folder '%1'.")
					 .arg(QDir(userDir).absolutePath()));
		return QString();
	}
	// The name as chosen is kept unchanged, to tell at the end whether adding ID or extension led
	// to a different file than the one the file dialog asked about.
	const KOR::Path chosenName(chosenInfo.fileName().toUtf8().toStdString());
	KOR::Path name = chosenName;

	// 0 means that the name carries no ID, and the next free number is taken from HyrSettings
	// instead.
	unsigned int id = KOR::extract_ID_from_filename(name);
	const bool explicitId = id != 0;
	unsigned int highestBuiltIn = 0;
	// IDs up to the highest built-in one are all refused, even those in a gap: with 1200 as the
	// highest, 900 is rejected whether or not a material has it, and 2015 passes.
	for (const HyrMaterialDBEntry & e : s.m_materialDB)
		highestBuiltIn = std::max(highestBuiltIn, e.m_material.m_id);
	if (!explicitId) {
		id = HyrSettings::nextUserMaterialId();
	}
	else if (id <= highestBuiltIn) {
		showCritical(tr("Invalid material ID"), tr("The material ID %1 is already used by a built-in material.").arg(id));
		return QString();
	}
	// The extension is completed before the ID goes in, so the name checked and returned is the
	// final one.
	if (name.extension() != "m6")
		name.addExtension("m6");
	name = KOR::replace_ID_in_filename(name, id);

	const QString target = QDir(userDir).absoluteFilePath(QString::fromStdString(name.str()));
	if (explicitId) {
		// two files of one ID: the reader would list both, and projects could not tell them apart
		for (const HyrMaterialDBEntry & e : s.m_userMaterialDB) {
			const QString file = QString::fromStdString(e.m_material.m_filename.str());
			// The same ID is allowed if it belongs to the very file about to be written, which
			// means overwriting that material rather than making a second one with its ID.
			if (e.m_material.m_id == id && HyrMaterialEditDialog::resolvedPath(file) != HyrMaterialEditDialog::resolvedPath(target)) {
				showCritical(tr("Invalid material ID"), tr("The material ID %1 is already used by the user material '%2'.")
							 .arg(id).arg(QFileInfo(file).fileName()));
				return QString();
			}
		}
	}
	// the file dialog asked about the name chosen, not about the one with the ID
	if (name.str() != chosenName.str() && QFileInfo::exists(target)
		&& !askQuestion(tr("Overwrite file"), tr("Material file '%1' exists already, overwrite?").arg(target)))
	{
		return QString();
	}
	return QString::fromStdString(name.str());
}


// Opens the editor for a file given in the table's path form and, once the editor has saved,
// brings list, table and selection up to date. Add, duplicate and modify all finish here.
void HyrMaterialDBWidget::editUserMaterial(const QString & fileName, const MM::Material & material) {
	const QString path = absoluteDatabasePath(fileName);
	MM::Material edited(material);
	// The ID always comes from the file name. A duplicate thereby gets the number of its new file
	// and not that of the material it was copied from.
	edited.m_id = KOR::extract_ID_from_filename(KOR::Path(fileName.toUtf8().toStdString()));
	edited.m_filename = KOR::Path(path.toUtf8().toStdString());

	HyrMaterialEditDialog * dialog = materialEditDialog();
	if (!dialog->edit(path, edited))
		return;

	// the editor wrote the file: the entry is built from what it holds, as the reader builds it
	MM::Material written(dialog->material());
	// Path and ID are put back to the values derived from the file name, as the list and the table
	// identify the entry by them.
	written.m_filename = edited.m_filename;
	written.m_id = edited.m_id;
	HyrMaterialDBEntry entry;
	try {
		// A failure does not stop the update: the file exists already, so the entry must still go
		// on the list.
		entry.build(written);
	}
	catch (KOR::Exception & ex) {
		// the entry keeps its findings; the charts prepare their own copy
		ex.writeMsgStackToError();
	}
	std::vector<HyrMaterialDBEntry> & user = HyrSettings::instance().m_userMaterialDB;
	// Resolved paths decide whether the file is on the list already, so a different spelling of
	// the path does not produce a second entry.
	const QString resolved = HyrMaterialEditDialog::resolvedPath(path);
	auto it = std::find_if(user.begin(), user.end(), [&resolved](const HyrMaterialDBEntry & e) {
		return HyrMaterialEditDialog::resolvedPath(QString::fromStdString(e.m_material.m_filename.str())) == resolved;
	});
	// Replacing keeps the row of an edited material; a new one goes to the end and moves no other
	// row.
	if (it != user.end())
		*it = std::move(entry);
	else
		user.push_back(std::move(entry));
	// Must come before the search for the row below, as that reads the path texts of the rebuilt
	// table.
	updateTable();

	// the rows of the file selected
	QTableView * table = m_ui->tableViewMaterialDB;
	table->clearSelection();
	bool selected = false;
	for (int r = 0; r < m_tableModel->rowCount(); ++r) {
		if (m_tableModel->data(m_tableModel->index(r, HyrMaterialDBTableModel::ColFilePath)).toString() != fileName)
			continue;
		// The row may be hidden by the current filters, for instance a new material outside the
		// chosen category; it is then not selected.
		const QModelIndex proxyIndex = m_proxyModel->mapFromSource(m_tableModel->index(r, 0));
		if (!proxyIndex.isValid())
			continue;
		table->selectionModel()->select(proxyIndex, QItemSelectionModel::Select | QItemSelectionModel::Rows);
		table->scrollTo(proxyIndex);
		selected = true;
	}
	// With no row selected no selection signal comes, so buttons and details would go on showing
	// the state before the reset.
	if (!selected)
		refreshSelectionState();
}


void HyrMaterialDBWidget::on_toolButtonAdd_clicked() {
	const QString name = selectNewUserMaterialFileName(this);
	if (name.isEmpty())
		return;
	// named in the language the editor shows
	MM::Material material;
	// Only this language gets a name at first; the rest of the material has its default values.
	material.m_identification.m_name.setString(tr("New material").toStdString(), editorLanguage().toStdString());
	editUserMaterial("${User Material Database}/" + name, material);
}


void HyrMaterialDBWidget::on_toolButtonDuplicate_clicked() {
	showDoNotShowAgainMessage("duplicate_material_file", tr("Duplicating material file"),
							  tr("The selected material file is now copied into the user material database. "
								 "You may now select a new filename for the copied material."));
	MM::Material material;
	QString fileName;
	// The source is read before a new name is asked for, so an unreadable file ends the action
	// early. From then on the material is held in memory.
	if (!selectedMaterial(material, fileName))
		return;
	const QString name = selectNewUserMaterialFileName(this);
	if (name.isEmpty())
		return;
	editUserMaterial("${User Material Database}/" + name, material);
}


void HyrMaterialDBWidget::on_toolButtonModify_clicked() {
	MM::Material material;
	QString fileName;
	// Passes on the path text unchanged, so the editor works on the file of the selected row.
	if (selectedMaterial(material, fileName))
		editUserMaterial(fileName, material);
}


void HyrMaterialDBWidget::on_toolButtonViewMaterial_clicked() {
	MM::Material material;
	QString fileName;
	// Only the material is needed here; the list is not touched and no update follows.
	if (selectedMaterial(material, fileName))
		materialEditDialog()->viewMaterial(material);
}


void HyrMaterialDBWidget::on_toolButtonRemove_clicked() {
	QTableView * table = m_ui->tableViewMaterialDB;
	const QModelIndexList rows = table->selectionModel()->selectedRows(0);
	if (rows.isEmpty())
		return;
	// The position in the view is remembered, since the model reset after the removal clears the
	// selection.
	const int proxyRow = rows.first().row();
	const int sourceRow = m_proxyModel->mapToSource(rows.first()).row();
	HyrSettings & s = HyrSettings::instance();
	const HyrMaterialDBEntry * entry = HyrMaterialDBTableModel::entry(sourceRow);
	// only user materials are removed
	if (entry == nullptr || static_cast<std::size_t>(sourceRow) < s.m_materialDB.size())
		return;
	// Path, name and ID are copied now, because erasing from the list later makes the entry
	// pointer invalid.
	const QString path = absoluteDatabasePath(
		m_tableModel->data(m_tableModel->index(sourceRow, HyrMaterialDBTableModel::ColFilePath)).toString());
	const QString name = m_tableModel->data(m_tableModel->index(sourceRow, HyrMaterialDBTableModel::ColName)).toString();
	const unsigned int id = entry->m_material.m_id;
	if (!askQuestion(tr("Remove material from user database"),
					 tr("Are you sure you would like to remove the material '%1' [%2] from the user material database?")
					 .arg(name).arg(id)))
	{
		return;
	}
	// a file that is gone already is not kept on the list
	if (!QFile::remove(path) && QFileInfo::exists(path)) {
		showCritical(tr("Read/write error"),
					 tr("Cannot delete file '%1'. Maybe permissions are missing or file is still opened somewhere?").arg(path));
		return;
	}
	std::vector<HyrMaterialDBEntry> & user = s.m_userMaterialDB;
	const QString resolved = HyrMaterialEditDialog::resolvedPath(path);
	// Looked up by path rather than by row, the same way editUserMaterial finds an entry.
	auto it = std::find_if(user.begin(), user.end(), [&resolved](const HyrMaterialDBEntry & e) {
		return HyrMaterialEditDialog::resolvedPath(QString::fromStdString(e.m_material.m_filename.str())) == resolved;
	});
	// The user entries behind it move up by one, so their row numbers change and the table has to
	// be rebuilt.
	if (it != user.end())
		user.erase(it);
	updateTable();

	// Counts visible rows only; with none left nothing can be selected, and the details are
	// cleared by hand.
	const int remaining = m_proxyModel->rowCount();
	if (remaining == 0) {
		refreshSelectionState();
		return;
	}
	// Selects the row that moved into the gap, or the last one: after removing row 4 of 5 rows,
	// counted from 0, min(4, 3) gives row 3.
	table->selectionModel()->select(m_proxyModel->index(std::min(proxyRow, remaining - 1), 0),
									QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}


QString HyrMaterialDBWidget::getSaveFileName(QWidget * parent, const QString & caption, const QString & directory,
											 const QString & filter)
{
	QFileDialog::Options options;
	// The setting decides between the dialog of the platform and the one drawn by Qt. Cancelling
	// gives an empty string in both cases.
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	return QFileDialog::getSaveFileName(parent, caption, directory, filter, nullptr, options);
}


bool HyrMaterialDBWidget::askQuestion(const QString & title, const QString & text) {
	// Only an explicit Yes counts; closing the box is taken as No.
	return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}


void HyrMaterialDBWidget::showCritical(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text, QMessageBox::Ok);
}


void HyrMaterialDBWidget::showDoNotShowAgainMessage(const QString & dialogId, const QString & title, const QString & text) {
	HyrSettings::instance().showDoNotShowAgainMessage(this, dialogId, title, text);
}
