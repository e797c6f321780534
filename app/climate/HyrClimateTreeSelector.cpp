/*
 * Scans two database directories for climate files, keeps a description of each accepted file in
 * m_climateFileInfos and shows them as a filtered tree. updateClimateList() fills that list and
 * sets the range of the start level; updateTreeView() builds the items from it, so a rescan needs
 * both calls in this order. A data-set item holds only the absolute path of its file, and
 * climateInfo() turns the path back into the description. Picks by the user run through
 * onClimateSelectionChanged() to climateSelected(), while selections made in code run with the
 * selector's signals blocked.
 */
#include "HyrClimateTreeSelector.h"
#include "ui_HyrClimateTreeSelector.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <MTEOGUI_ClimateTreeModelDatabase.h>
#include <MTEOGUI_ClimateTreeModelRemote.h>

#include "HyrAddUserClimateDialog.h"
#include "HyrInterfaceItemDelegate.h"
#include "HyrSettings.h"
#include "HyrUserClimateManager.h"

namespace {

/*! Item data of column 0: the absolute path of a data set's climate file. */
const int ROLE_FILE_PATH = Qt::UserRole;
/*! Item data of column 0: true for a data set, false for a category. */
const int ROLE_IS_DATA_SET = Qt::UserRole + 2;

/*! Shown in place of an availability image that could not be made. */
const char * const WARNING_SYMBOL = ":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png";

/*! Width of the availability image and of one of its bars, in pixels. */
const int AVAILABILITY_IMAGE_WIDTH = 36;
const int AVAILABILITY_BAR_WIDTH = 6;

/*! The directory names between 'baseDir' and 'fileDir', outermost first, compared
	case-sensitively part by part. False (and an empty list) when 'fileDir' is not 'baseDir' or
	below it.
*/
bool categoriesFromPath(const QString & baseDir, const QString & fileDir, QStringList & categories) {
	categories.clear();
	const QStringList baseParts = QDir::toNativeSeparators(QDir(baseDir).absolutePath()).split('/', Qt::SkipEmptyParts);
	const QStringList parts = QDir::toNativeSeparators(QDir(fileDir).absolutePath()).split('/', Qt::SkipEmptyParts);
	if (parts.size() < baseParts.size())
		return false;
	for (int i = 0; i < parts.size(); ++i) {
		if (i < baseParts.size()) {
			if (parts[i] != baseParts[i]) {
				categories.clear();
				return false;
			}
		}
		else {
			categories.append(parts[i]);
		}
	}
	return true;
}

/*! The directory of a kind from the settings; empty when it is not set or no directory. */
QString existingDirectory(int directoryType) {
	// The empty result makes updateClimateList() skip the database without a message, so a
	// database that is not set up is no error.
	const QString dir = HyrSettings::instance().m_directories[directoryType];
	if (dir.isEmpty() || !QFileInfo(dir).isDir())
		return QString();
	return dir;
}

} // namespace


HyrClimateTreeSelector::HyrClimateTreeSelector(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrClimateTreeSelector)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, which is why the spin box
	// and the tool buttons have no connect() here.
	m_ui->setupUi(this);
	// column 0 shows the availability pictures as they are drawn
	m_ui->treeWidget->setItemDelegateForColumn(0, new HyrInterfaceItemDelegate(this));
	// the availability images are shown at their own size
	m_ui->treeWidget->setIconSize(QSize(AVAILABILITY_IMAGE_WIDTH, QFontMetrics(QApplication::font()).height() - 2));
	// The view then measures one row and uses its height for the others. This fits because the
	// image is two pixels lower than a text line and does not stretch a row.
	m_ui->treeWidget->setUniformRowHeights(true);
	connect(m_ui->treeWidget, &QTreeWidget::itemSelectionChanged, this, &HyrClimateTreeSelector::onClimateSelectionChanged);
	m_ui->spinBox->setValue(1);
	updateClimateList();
	updateTreeView();
	// clicked() comes only from the user, not from setChecked() in code. Its bool argument is
	// dropped, as updateTreeView() reads all three boxes itself.
	connect(m_ui->checkBoxShortwaveRadiation, &QCheckBox::clicked, this, &HyrClimateTreeSelector::updateTreeView);
	connect(m_ui->checkBoxLongwaveRadiation, &QCheckBox::clicked, this, &HyrClimateTreeSelector::updateTreeView);
	connect(m_ui->checkBoxRain, &QCheckBox::clicked, this, &HyrClimateTreeSelector::updateTreeView);
}


HyrClimateTreeSelector::~HyrClimateTreeSelector() {
	delete m_ui;
}


void HyrClimateTreeSelector::updateClimateList() {
	const char * const FUNC_ID = "[HyrClimateTreeSelector::updateClimateList]";
	m_climateFileInfos.clear();
	// the built-in climate database ships EPW files (text, with their rain)
	const QStringList suffixes = { "c6b", "epw" };

	// One database to scan: its root directory, the kind given to its descriptions and the files
	// found. With an empty directory the path list stays empty and the read loop below does
	// nothing for it.
	struct Database {
		QString		m_dir;
		int			m_kind;
		QStringList	m_paths;
	};
	Database databases[] = {
		{ existingDirectory(HyrSettings::DT_CLIMATE_DATABASE), HyrClimateFileInfo::DK_CLIMATE_DATABASE, QStringList() },
		{ existingDirectory(HyrSettings::DT_USER_CLIMATE_DATABASE), HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE, QStringList() }
	};
	for (Database & db : databases) {
		if (!db.m_dir.isEmpty())
			HyrSettings::collectFiles(QDir(db.m_dir), db.m_paths, suffixes);
	}

	for (const Database & db : databases) {
		for (const QString & path : db.m_paths) {
			const QFileInfo fileInfo(path);
			// baseName() ends at the first dot: "Town.2010.epw" gives "Town". selectClimateFile()
			// and containsClimateFile() cut the path in the same way to find their candidates.
			HyrClimateFileInfo info(fileInfo.baseName(), fileInfo.fileName(), db.m_kind);
			try {
				// Reading may throw. The catch is inside the loop over the files, so one bad file
				// costs only its own entry and the scan goes on with the next.
				info.readInfo(fileInfo, true, false);
				// a file whose directory is not below its database directory is left out
				if (categoriesFromPath(db.m_dir, fileInfo.absolutePath(), info.m_categories))
					m_climateFileInfos.append(std::move(info));
			}
			catch (KOR::Exception & ex) {
				if (db.m_kind == HyrClimateFileInfo::DK_CLIMATE_DATABASE) {
					ex.writeMsgStackToError();
					KOR::KOR_Message((tr("Error in climate data set '%1'.").arg(path) + "\n").toStdString(),
									 KOR::MSG_WARNING, FUNC_ID, -1);
				}
				else {
					// For a file of the user database the reason is part of the warning itself;
					// for the built-in database the message stack is written out as errors before
					// the warning.
					KOR::KOR_Message((tr("Error in climate data set '%1'.").arg(path) + "\n" + ex.what()).toStdString(),
									 KOR::MSG_WARNING, FUNC_ID, -1);
				}
			}
		}
	}

	// Starts at 1 so that the spin box keeps a valid maximum when no file was found or the files
	// lie directly in the database directories.
	int levels = 1;
	for (const HyrClimateFileInfo & info : qAsConst(m_climateFileInfos))
		levels = std::max(levels, static_cast<int>(info.m_categories.size()));
	// a value above the new maximum is pulled down, which rebuilds the tree
	if (levels != m_ui->spinBox->maximum())
		m_ui->spinBox->setMaximum(levels);
}


void HyrClimateTreeSelector::updateTreeView() {
	QTreeWidget * tree = m_ui->treeWidget;
	// The pick is remembered by path because clear() deletes the items, and pointers to them must
	// not be used afterwards.
	QString selectedPath;
	const QList<QTreeWidgetItem *> selected = tree->selectedItems();
	if (!selected.isEmpty())
		selectedPath = selected.front()->data(0, ROLE_FILE_PATH).toString();

	tree->clear();
	// The start level counts from 1 and the categories from 0. With level 3 and the categories A,
	// B, C only C becomes a node, at the top level; a file that has just A and B then stands at
	// the top level without a category.
	const int startIndex = m_ui->spinBox->value() - 1;
	const bool needShortWave = m_ui->checkBoxShortwaveRadiation->isChecked();
	const bool needLongWave = m_ui->checkBoxLongwaveRadiation->isChecked();
	const bool needRain = m_ui->checkBoxRain->isChecked();

	const QString langId = HyrSettings::instance().m_langId;
	for (const HyrClimateFileInfo & info : qAsConst(m_climateFileInfos)) {
		if ((needShortWave && !info.hasShortWaveRadiation())
			|| (needLongWave && !info.hasLongWaveRadiation())
			|| (needRain && !info.hasDrivingRain())
			|| (m_userClimatesOnly && info.m_databaseKind != HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE))
		{
			continue;
		}
		// a file deleted since the scan is not offered
		QFileInfo file(info.m_fileInfo);
		// QFileInfo caches what it has read from the disk, so without refresh() the copy could
		// still report a file that is gone.
		file.refresh();
		if (!file.isFile())
			continue;

		QTreeWidgetItem * parent = nullptr;
		for (int c = startIndex; c < info.m_categories.size(); ++c) {
			// the continents below the database directories and their countries in the program's language
			const QString name = MTEOGUI::ClimateTreeModelDatabase::shownFolderName(info.m_categories[c], c, langId);
			// Categories are matched by the shown name, not by the directory name, so two
			// directories with the same shown name under one parent share a node. Files of both
			// databases can meet in one category in this way.
			QTreeWidgetItem * category = findCategoryItem(parent, name);
			if (category == nullptr) {
				category = new QTreeWidgetItem(QStringList(name));
				// Enabled but not selectable: a category can be expanded, yet it cannot be picked
				// as a climate.
				category->setFlags(Qt::ItemIsEnabled);
				category->setData(0, ROLE_IS_DATA_SET, false);
				if (parent == nullptr)
					tree->addTopLevelItem(category);
				else
					parent->addChild(category);
			}
			parent = category;
		}

		// Column 0 has no text here and the name goes to column 1, the reverse of a category.
		// findCategoryItem() relies on this when it compares column 0, and dataSetItems() when it
		// searches column 1.
		QTreeWidgetItem * item = new QTreeWidgetItem(QStringList() << QString() << info.m_name);
		item->setData(0, ROLE_FILE_PATH, info.m_fileInfo.absoluteFilePath());
		item->setData(0, ROLE_IS_DATA_SET, true);
		const bool user = info.m_databaseKind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE;
		item->setForeground(1, QBrush(user ? Qt::blue : Qt::black));
		QPixmap availability = dataAvailabilityPixmap(info, item);
		if (availability.isNull())
			availability = QPixmap(WARNING_SYMBOL);
		item->setData(0, Qt::DecorationRole, availability);
		if (parent == nullptr)
			tree->addTopLevelItem(item);
		else
			parent->addChild(item);
	}
	tree->expandAll();
	tree->resizeColumnToContents(0);

	// A pick that is still shown is selected again silently. If the filters or a missing file
	// removed it, the empty description tells listeners to drop it. The blocker in
	// selectClimateFile() has ended by then, so this signal gets through.
	if (!selectedPath.isEmpty()) {
		selectClimateFile(selectedPath);
		if (tree->selectedItems().isEmpty())
			emit climateSelected(HyrClimateFileInfo());
	}
}


void HyrClimateTreeSelector::update() {
	updateClimateList();
	updateTreeView();
}


bool HyrClimateTreeSelector::selectClimateFile(const QString & path) {
	const QList<QTreeWidgetItem *> items = dataSetItems(QFileInfo(path).baseName());
	if (items.isEmpty())
		return false;
	// Blocks the selector and not the tree: the tree still reports the change to
	// onClimateSelectionChanged(), but the climateSelected() emitted there reaches nobody.
	const QSignalBlocker blocker(this);
	m_ui->treeWidget->clearSelection();
	for (QTreeWidgetItem * item : items) {
		// Files in different directories can have the same name, so the path decides. It is
		// compared as text and must be written exactly as absoluteFilePath() gives it; a relative
		// path finds nothing.
		if (item->data(0, ROLE_FILE_PATH).toString() == path) {
			m_ui->treeWidget->scrollToItem(item);
			m_ui->treeWidget->setCurrentItem(item);
			item->setSelected(true);
			return true;
		}
	}
	return false;
}


bool HyrClimateTreeSelector::selectClimateByName(const QString & name) {
	const QList<QTreeWidgetItem *> items = dataSetItems(name);
	if (items.isEmpty())
		return false;
	const QList<QTreeWidgetItem *> selected = m_ui->treeWidget->selectedItems();
	Q_ASSERT(selected.size() <= 1);
	// The wanted item is already selected, so the view is left as it is and does not scroll.
	if (selected.size() == 1 && selected.front() == items.front())
		return true;
	const QSignalBlocker blocker(this);
	m_ui->treeWidget->clearSelection();
	m_ui->treeWidget->scrollToItem(items.front());
	m_ui->treeWidget->setCurrentItem(items.front());
	items.front()->setSelected(true);
	return true;
}


bool HyrClimateTreeSelector::containsClimateFile(const QString & path) const {
	const QList<QTreeWidgetItem *> items = dataSetItems(QFileInfo(path).baseName());
	return std::any_of(items.begin(), items.end(), [&path](const QTreeWidgetItem * item) {
		return item->data(0, ROLE_FILE_PATH).toString() == path;
	});
}


HyrClimateFileInfo HyrClimateTreeSelector::selectedClimate() const {
	const QList<QTreeWidgetItem *> selected = m_ui->treeWidget->selectedItems();
	if (selected.isEmpty())
		return HyrClimateFileInfo();
	// A category has no path stored, so climateInfo() gets an empty string and returns the empty
	// description.
	return climateInfo(selected.front()->data(0, ROLE_FILE_PATH).toString());
}


HyrClimateFileInfo HyrClimateTreeSelector::climateInfo(const QString & path) const {
	if (path.isEmpty())
		return HyrClimateFileInfo();
	// Items refer to descriptions by path and not by pointer or index, so a new scan may replace
	// the list while the old tree still stands. A path that is no longer in the list gives an
	// empty description.
	for (const HyrClimateFileInfo & info : m_climateFileInfos) {
		if (info.m_fileInfo.absoluteFilePath() == path)
			return info;
	}
	return HyrClimateFileInfo();
}


void HyrClimateTreeSelector::setUserClimateManagerButtonVisible(bool visible) {
	m_ui->toolButtonUserClimateManager->setVisible(visible);
}


void HyrClimateTreeSelector::setUserClimatesOnly(bool userClimatesOnly) {
	m_userClimatesOnly = userClimatesOnly;
	updateTreeView();
}


void HyrClimateTreeSelector::scrollToSelectedItem() {
	const QList<QTreeWidgetItem *> selected = m_ui->treeWidget->selectedItems();
	if (!selected.isEmpty())
		m_ui->treeWidget->scrollToItem(selected.front());
}


void HyrClimateTreeSelector::on_spinBox_valueChanged(int) {
	updateTreeView();
}


void HyrClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_ui->treeWidget->expandAll();
}


void HyrClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_ui->treeWidget->collapseAll();
}


void HyrClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	HyrAddUserClimateDialog dialog(this);
	// Both databases are read again only when the dialog was accepted; cancelling leaves the tree
	// and the selection alone.
	if (dialog.exec() == QDialog::Accepted) {
		updateClimateList();
		updateTreeView();
	}
}


void HyrClimateTreeSelector::on_toolButtonUserClimateManager_clicked() {
	HyrUserClimateManager manager(nullptr);
	manager.exec();
}


void HyrClimateTreeSelector::onClimateSelectionChanged() {
	const QList<QTreeWidgetItem *> selected = m_ui->treeWidget->selectedItems();
	// Clearing the selection is not announced here. The loss of a pick after a rebuild is reported
	// by updateTreeView() instead.
	if (selected.isEmpty() || !selected.front()->data(0, ROLE_IS_DATA_SET).toBool())
		return;
	emit climateSelected(climateInfo(selected.front()->data(0, ROLE_FILE_PATH).toString()));
}


QTreeWidgetItem * HyrClimateTreeSelector::findCategoryItem(QTreeWidgetItem * parent, const QString & text) const {
	const int count = parent == nullptr ? m_ui->treeWidget->topLevelItemCount() : parent->childCount();
	for (int i = 0; i < count; ++i) {
		QTreeWidgetItem * item = parent == nullptr ? m_ui->treeWidget->topLevelItem(i) : parent->child(i);
		if (item->text(0) == text)
			return item;
	}
	return nullptr;
}


QPixmap HyrClimateTreeSelector::dataAvailabilityPixmap(const HyrClimateFileInfo & info, const QTreeWidgetItem * item) {
	QFont font = QApplication::font();
	// Without a font of its own the item returns an invalid variant and the application font is
	// used, the same one that sets the icon size in the constructor.
	const QVariant itemFont = item == nullptr ? QVariant() : item->data(1, Qt::FontRole);
	if (itemFont.isValid())
		font = itemFont.value<QFont>();
	const int height = QFontMetrics(font).height() - 2;
	// With a text line of 16 pixels the image is 14 high. A font too small for any image gives a
	// null pixmap, which updateTreeView() replaces with the warning symbol.
	if (height <= 0)
		return QPixmap();

	QPixmap pixmap(AVAILABILITY_IMAGE_WIDTH, height);
	pixmap.fill(Qt::transparent);
	// The order of the entries fixes the positions of the bars: driving rain in slot 4 covers x =
	// 24 to 29. A missing quantity leaves a transparent gap, so the other bars keep their places
	// and the rows can be compared.
	const struct {
		bool			m_shown;
		const char *	m_color;
	} bars[] = {
		{ info.hasTemperature(), "#e00000" },
		{ info.hasTemperature() && info.hasRelativeHumidity(), "#5e8deb" },
		{ info.hasShortWaveRadiation(), "#ffee00" },
		{ info.hasLongWaveRadiation(), "#8c0098" },
		{ info.hasDrivingRain(), "#3bd700" }
	};
	QPainter painter(&pixmap);
	for (int slot = 0; slot < 5; ++slot) {
		if (bars[slot].m_shown)
			painter.fillRect(AVAILABILITY_BAR_WIDTH * slot, 0, AVAILABILITY_BAR_WIDTH, height, QColor(bars[slot].m_color));
	}
	return pixmap;
}


QList<QTreeWidgetItem *> HyrClimateTreeSelector::dataSetItems(const QString & name) const {
	QList<QTreeWidgetItem *> items;
	if (name.isEmpty())
		return items;
	const QList<QTreeWidgetItem *> found = m_ui->treeWidget->findItems(name,
		Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchRecursive, 1);
	// The search covers all items with the name in column 1; the role check keeps only the data
	// sets among them.
	for (QTreeWidgetItem * item : found) {
		if (item->data(0, ROLE_IS_DATA_SET).toBool())
			items.append(item);
	}
	return items;
}
