/*
 * Collects the materials of the new project in a table and checks imported ones against the
 * material databases. Two lists share their index: the first entries of m_materialReferences
 * belong one by one to m_importedMaterials, and materials added by the user follow after them.
 * Picks arrive from the material database dialog through materialAdded(), where m_currentRow
 * decides between replacing an imported row and appending a new one. Each change of the list is
 * followed by updateTable() and completeChanged(), so that table and wizard buttons keep up. At
 * the end storeMaterials() hands over the list, and materialNameMapping() tells how imported names
 * translate to the chosen ones.
 */
#include "HyrNewProjectWPMaterials.h"
#include "ui_HyrNewProjectWPMaterials.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <KOR_Path.h>

#include "HyrMainWindow.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"

namespace {

/*! Status backgrounds of imported rows. */
const QColor HYGROTHERMAL_BACKGROUND(230, 255, 230);
const QColor NOT_HYGROTHERMAL_BACKGROUND(255, 230, 230);

/*! True when a material of the database has the ID (and, with 'hygrothermal', is usable for
	hygrothermal calculations).
*/
bool hasMaterial(const std::vector<HyrMaterialDBEntry> & database, std::uint32_t id, bool hygrothermal) {
	// With hygrothermal set the search goes on after an unsuitable hit, because a later entry with
	// the same ID may be usable.
	for (const HyrMaterialDBEntry & entry : database) {
		if (entry.m_material.m_id == id && (!hygrothermal || entry.m_hygrothermalUsable))
			return true;
	}
	return false;
}

} // namespace


HyrNewProjectWPMaterials::HyrNewProjectWPMaterials(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPMaterials)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Material setup"));
	setSubTitle(tr("Please add all the materials you want to use in this project. If a material is not in the "
				   "database add a similar one and change the properties later."));
	m_ui->labelExplanation->setText(tr("One can add all materials necessary for the current project. ")
									+ tr("If a material is not included in the database add a similar material and change it later. ")
									+ tr("If a material was added by mistake, it can also be removed later."));

	QTableWidget * table = m_ui->tableWidgetMaterials;
	table->setColumnCount(3);
	table->setHorizontalHeaderLabels(QStringList() << tr("Color") << tr("Material") << tr("Status"));
	table->setColumnWidth(0, 18);
	// the name takes the room the status leaves, instead of half of the width: a long name is
	// elided only when the page is narrower than name and status together
	table->horizontalHeader()->setStretchLastSection(false);
	// Relies on setColumnCount() above, since a resize mode can be given only to a column that
	// exists.
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
	table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
	setTableViewRowHeight(table, false);
}


HyrNewProjectWPMaterials::~HyrNewProjectWPMaterials() {
	delete m_ui;
}


// Left empty on purpose of keeping state: the base class would reset the page's registered fields
// on Back, and the materials chosen so far stay as they are.
void HyrNewProjectWPMaterials::cleanupPage() {
}


// Each imported material has to refer to a usable database entry, and the list must not be empty.
// Rows added by the user are not tested here; their status text tells about an unsuitable one.
bool HyrNewProjectWPMaterials::isComplete() const {
	for (std::size_t i = 0; i < m_importedMaterials.size(); ++i) {
		if (!isHygrothermalDBMaterial(m_materialReferences[i]))
			return false;
	}
	return !m_materialReferences.empty();
}


// Starts over, which also drops materials the user has added. Both lists are filled in the same
// loop because the rest of the class relies on equal indices.
void HyrNewProjectWPMaterials::setImportedMaterials(const std::vector<HyrWizardSeedMaterial> & materials) {
	m_importedMaterials.clear();
	m_materialReferences.clear();
	for (const HyrWizardSeedMaterial & material : materials) {
		m_importedMaterials.push_back(ImportedMaterial(material));
		m_materialReferences.push_back(material.m_materialReference);
	}
	updateTable();
	emit completeChanged();
}


// An imported "Brick" replaced by "Old brick" yields the pair Brick, Old brick; a row left alone
// maps to its present display name. If two imported materials share a name, the later row wins.
// Added rows have no imported name and do not appear.
std::map<std::string, std::string> HyrNewProjectWPMaterials::materialNameMapping() const {
	std::map<std::string, std::string> mapping;
	for (std::size_t i = 0; i < m_importedMaterials.size(); ++i)
		mapping[m_importedMaterials[i].m_importedReferenceName] = m_materialReferences[i].m_displayName;
	return mapping;
}


void HyrNewProjectWPMaterials::storeMaterials(HYGRION::Materials & materials) const {
	// Replaces whatever the project held before, in the order of the table rows.
	materials.m_materialReferences = m_materialReferences;
}


QString HyrNewProjectWPMaterials::statusText(int row) const {
	const bool hygrothermal = isHygrothermalDBMaterial(m_materialReferences[static_cast<std::size_t>(row)]);
	if (static_cast<std::size_t>(row) >= m_importedMaterials.size())
		return hygrothermal ? tr("Additional material")
							: tr("%1 (%2)").arg(tr("Invalid selection"),
												notHygrothermalReason(m_materialReferences[static_cast<std::size_t>(row)]));
	const ImportedMaterial & imported = m_importedMaterials[static_cast<std::size_t>(row)];
	const idMatch_t status = idMatchStatus(imported);
	// Compared by name, so a replacement with the same display name counts as unchanged.
	const bool unchanged = m_materialReferences[static_cast<std::size_t>(row)].m_displayName == imported.m_importedReferenceName;
	if (hygrothermal)
		return unchanged && status == IM_Hygrothermal ? tr("Matched by id") : tr("Replacement selected");
	// Reached when the present reference is not usable; the text then explains what became of the
	// imported ID. IM_Hygrothermal means here that the ID has a usable entry while the row does
	// not refer to one.
	switch (status) {
		case IM_Hygrothermal:		return tr("Select hygrothermal material");
		case IM_NotHygrothermal:	return tr("Id found, but material is not hygrothermal");
		case IM_IdNotFound:			return tr("Id not found in material database");
		case IM_NoSourceId:			break;
	}
	return tr("No source material id");
}


// An ID of 0 means that the source gave none. Existence is tested before usability, so that an
// unknown ID and an unsuitable material can be told apart. One usable entry in either database is
// enough.
HyrNewProjectWPMaterials::idMatch_t HyrNewProjectWPMaterials::idMatchStatus(const ImportedMaterial & material) {
	if (material.m_sourceId == 0)
		return IM_NoSourceId;
	const HyrSettings & settings = HyrSettings::instance();
	if (!hasMaterial(settings.m_materialDB, material.m_sourceId, false)
		&& !hasMaterial(settings.m_userMaterialDB, material.m_sourceId, false))
	{
		return IM_IdNotFound;
	}
	if (hasMaterial(settings.m_materialDB, material.m_sourceId, true)
		|| hasMaterial(settings.m_userMaterialDB, material.m_sourceId, true))
	{
		return IM_Hygrothermal;
	}
	return IM_NotHygrothermal;
}


// Finds the entry by its path in placeholder form, because references are compared as text. With
// the directory /db, the file /db/brick is compared as the placeholder followed by /brick; a
// reference holding an absolute path does not match. The result points into the given list, so it
// is valid only while that list is unchanged.
const HyrMaterialDBEntry * HyrNewProjectWPMaterials::findDBMaterial(const std::vector<HyrMaterialDBEntry> & database,
																	int databaseKind, const HYGRION::MaterialReference & ref)
{
	const std::map<int, QString> & directories = HyrSettings::instance().m_directories;
	const std::map<int, QString>::const_iterator it = directories.find(databaseKind);
	const KOR::Path directory(it == directories.end() ? std::string() : it->second.toStdString());
	const KOR::Path placeholder(std::string("${") + HyrDirectoryPlaceholderNames[databaseKind] + "}");
	const std::string wanted = ref.m_filename.str();
	for (const HyrMaterialDBEntry & entry : database) {
		// an entry whose path cannot be made relative to the directory does not match
		std::string reason;
		if (!entry.m_material.m_filename.canCreateRelativePath(directory, reason))
			continue;
		if ((placeholder / entry.m_material.m_filename.relativePath(directory)).str() == wanted)
			return &entry;
	}
	return nullptr;
}


const HyrMaterialDBEntry * HyrNewProjectWPMaterials::dbMaterial(const HYGRION::MaterialReference & ref) {
	const HyrSettings & settings = HyrSettings::instance();
	const HyrMaterialDBEntry * entry = findDBMaterial(settings.m_materialDB, HyrSettings::DT_MATERIAL_DATABASE, ref);
	// The user database is searched only if the standard one has no match.
	if (entry == nullptr)
		entry = findDBMaterial(settings.m_userMaterialDB, HyrSettings::DT_USER_MATERIAL_DATABASE, ref);
	return entry;
}


bool HyrNewProjectWPMaterials::isHygrothermalDBMaterial(const HYGRION::MaterialReference & ref) {
	const HyrMaterialDBEntry * entry = dbMaterial(ref);
	return entry != nullptr && entry->m_hygrothermalUsable;
}


// Meant for a material that is not usable: it names the most telling cause and does not test
// usability itself.
QString HyrNewProjectWPMaterials::notHygrothermalReason(const HYGRION::MaterialReference & ref) {
	const HyrMaterialDBEntry * entry = dbMaterial(ref);
	if (entry == nullptr)
		return tr("not in the material databases");
	// the errors that keep the material from a hygrothermal calculation (air transport aside)
	bool storage = false;
	bool transport = false;
	QString finding;
	for (const MM::ErrorOrWarning & r : entry->m_checkResults) {
		// Only findings of severity 3 count, and those on air transport are passed over.
		if (r.severity() != 3 || MM::FunctParaSets::isAirTransport(r.m_item))
			continue;
		// The first finding supplies the text, while the two flags below gather over all findings.
		if (finding.isEmpty())
			finding = HyrMaterialErrorOrWarningDialog::findingText(r);
		storage = storage || MM::FunctParaSets::isMoistureStorage(r.m_item);
		transport = transport || MM::FunctParaSets::isMoistureTransport(r.m_item);
	}
	// For thermal data the missing storage is named first, so a material lacking both storage and
	// transport reads "no moisture storage".
	if (entry->m_thermalOnly) {
		if (storage)
			return tr("thermal data only: no moisture storage");
		if (transport)
			return tr("thermal data only: no moisture transport");
		return tr("thermal data only");
	}
	return finding.isEmpty() ? tr("the material check finds an error") : finding;
}


// Runs while openMaterialDB() waits in exec(), possibly several times for one opening of the
// dialog.
void HyrNewProjectWPMaterials::materialAdded(HYGRION::MaterialReference matRef) {
	if (m_currentRow >= 0 && static_cast<std::size_t>(m_currentRow) < m_materialReferences.size()) {
		replaceMaterial(m_currentRow, matRef);
		// further materials taken over while the dialog stays open are appended
		m_currentRow = -1;
		return;
	}
	const int row = static_cast<int>(m_materialReferences.size());
	m_materialReferences.push_back(matRef);
	updateTable();
	// The row has to exist before it can be selected, hence after updateTable().
	m_ui->tableWidgetMaterials->selectRow(row);
	emit completeChanged();
}


void HyrNewProjectWPMaterials::on_pushButtonOpenMaterialDB_clicked() {
	// The dialog needs the databases read in; without them nothing is opened.
	if (!HyrMainWindow::instance()->waitForMaterialDBReading())
		return;
	openMaterialDB(m_ui->tableWidgetMaterials->currentRow());
}


void HyrNewProjectWPMaterials::on_tableWidgetMaterials_cellDoubleClicked(int row, int column) {
	if (row < 0 || static_cast<std::size_t>(row) >= m_materialReferences.size())
		return;
	// The colour column edits the colour, the other two open the database for this row.
	if (column != 0) {
		openMaterialDB(row);
		return;
	}
	HYGRION::MaterialReference & ref = m_materialReferences[static_cast<std::size_t>(row)];
	const QColor color = QColorDialog::getColor(QColor::fromRgba(ref.m_color.toQRgb()), this, tr("Select material color"));
	// Cancelling the colour dialog returns an invalid colour, and the old one stays.
	if (!color.isValid())
		return;
	if (QTableWidgetItem * item = m_ui->tableWidgetMaterials->item(row, 0))
		item->setBackground(color);
	ref.m_color = KOR::Color::fromQRgb(color.rgba());
}


void HyrNewProjectWPMaterials::updateTable() {
	QTableWidget * table = m_ui->tableWidgetMaterials;
	table->setRowCount(static_cast<int>(m_materialReferences.size()));
	for (std::size_t i = 0; i < m_materialReferences.size(); ++i) {
		const HYGRION::MaterialReference & ref = m_materialReferences[i];
		const int row = static_cast<int>(i);
		QTableWidgetItem * color = new QTableWidgetItem;
		// Not selectable, so the selection highlight does not cover the colour.
		color->setFlags(Qt::ItemIsEnabled);
		color->setBackground(QColor::fromRgba(ref.m_color.toQRgb()));
		// The table takes ownership and deletes the item that was in the cell, so rebuilding does
		// not pile up items.
		table->setItem(row, 0, color);

		QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(ref.m_displayName));
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		// the whole name as well, where the column elides it
		name->setToolTip(QString::fromStdString(ref.m_displayName) + "\n"
						 + HyrProjectHandler::instance().pathToolTip(ref.m_filename));
		table->setItem(row, 1, name);

		QTableWidgetItem * status = new QTableWidgetItem(statusText(row));
		// the column may be too narrow for the longer texts
		status->setToolTip(status->text());
		status->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		// Only imported rows are coloured; rows added by the user show their state as text.
		if (i < m_importedMaterials.size())
			status->setBackground(isHygrothermalDBMaterial(ref) ? HYGROTHERMAL_BACKGROUND : NOT_HYGROTHERMAL_BACKGROUND);
		table->setItem(row, 2, status);
	}
}


void HyrNewProjectWPMaterials::openMaterialDB(int row) {
	HyrMaterialDBWidget * dialog = HyrMainWindow::instance()->materialDBWidget();
	// An imported row is replaced by the first pick, and the dialog starts with materials similar
	// to it. For any other row, or none, picks are appended. m_currentRow has to be set before
	// exec(), as materialAdded() reads it during the call.
	if (row >= 0 && static_cast<std::size_t>(row) < m_importedMaterials.size()) {
		m_currentRow = row;
		dialog->setupSimilaritySearch(m_importedMaterials[static_cast<std::size_t>(row)], true);
	}
	else {
		m_currentRow = -1;
		dialog->resetFilters();
	}
	const QMetaObject::Connection connection =
			connect(dialog, &HyrMaterialDBWidget::materialAddedFromDB, this, &HyrNewProjectWPMaterials::materialAdded);
	dialog->exec();
	// The dialog belongs to the main window and is used again. Without this, each opening would
	// add one more connection, and a single pick would arrive several times.
	disconnect(connection);
	m_currentRow = -1;
}


// The entry in m_importedMaterials stays untouched, so the status text and the name mapping still
// know what the row was imported as.
void HyrNewProjectWPMaterials::replaceMaterial(int row, const HYGRION::MaterialReference & ref) {
	if (row < 0 || static_cast<std::size_t>(row) >= m_materialReferences.size())
		return;
	m_materialReferences[static_cast<std::size_t>(row)] = ref;
	updateTable();
	m_ui->tableWidgetMaterials->selectRow(row);
	emit completeChanged();
}
