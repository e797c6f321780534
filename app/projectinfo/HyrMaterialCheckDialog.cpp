/*
 * Turns a finished list of check objects into a four-level tree, and turns clicks on that tree
 * into signals, a help page or an export file. One rule decides what is visible:
 * isMessageVisible() reads the check box and isObjectShown() builds on it. The tree and the export
 * text both filter through these two, so a file holds the same findings as the screen. The slots
 * read back the data that populateTree() stored in the items, so item roles and nesting depth must
 * stay in step between them. After a request signal the dialog closes itself, and the receiver
 * carries out the change.
 */
#include "HyrMaterialCheckDialog.h"
#include "ui_HyrMaterialCheckDialog.h"

#include <map>

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>

#include "HyrHelpKey.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"

namespace {

/*! Item data roles of the tree (column 0). */
const int ROLE_OBJECT_NAME = Qt::UserRole;
// Set on object items alone. Read from another item, data() gives an invalid QVariant, which
// toInt() turns into 0.
const int ROLE_CATEGORY = Qt::UserRole + 1;
// Set on finding items alone; an explanation line below a finding yields an empty string here,
// which is how the slots tell the two apart.
const int ROLE_MESSAGE_ID = Qt::UserRole + 2;

/*! The id of the finding on a deprecated material reference, which the dialog offers to replace. */
const char * const DEPRECATED_MATERIAL_ID = "Material.Deprecated";

/*! Depth of a tree item: 1 category, 2 object, 3 finding, 4 explanation. */
int itemLevel(const QTreeWidgetItem * item) {
	// Counts the item itself as 1 and adds one per ancestor: a finding has its object and its
	// category above it, so 1 + 2 = 3.
	int level = 1;
	for (const QTreeWidgetItem * p = item->parent(); p != nullptr; p = p->parent())
		++level;
	return level;
}

/*! The colour of a finding's text; invalid (the default colour) for other severities. */
QColor severityColor(int severity) {
	switch (severity) {
		case HyrProjectCheckMessage::SV_ERROR : return QColor("#C00000");
		case HyrProjectCheckMessage::SV_POTENTIAL_ERROR : return QColor("#B05A00");
		case HyrProjectCheckMessage::SV_WARNING : return QColor("#9A6700");
		default : return QColor();
	}
}

} // namespace


HyrMaterialCheckDialog::HyrMaterialCheckDialog(const std::vector<HyrProjectCheckObject> & objects, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialCheckDialog),
	m_objects(objects)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_PROJECT_CHECKS);
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect available = screen->availableGeometry();
		resize(available.width() / 2, available.height() / 2);
	}
	// Set before the connections are made, so that this call cannot start a tree build of its own;
	// the tree is filled once, at the end.
	m_ui->checkBoxShowWarnings->setChecked(false);
	m_ui->treeWidget->setUniformRowHeights(true);

	connect(m_ui->checkBoxShowWarnings, &QCheckBox::toggled, this, &HyrMaterialCheckDialog::onShowWarningsToggled);
	connect(m_ui->treeWidget, &QTreeWidget::currentItemChanged, this, &HyrMaterialCheckDialog::onCurrentItemChanged);
	connect(m_ui->pushButtonEditMaterial, &QPushButton::clicked, this, &HyrMaterialCheckDialog::onEditMaterialClicked);
	connect(m_ui->pushButtonOpenHelp, &QPushButton::clicked, this, &HyrMaterialCheckDialog::onOpenHelpClicked);
	connect(m_ui->pushButtonExport, &QPushButton::clicked, this, &HyrMaterialCheckDialog::onExportClicked);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

	m_ui->pushButtonEditMaterial->setEnabled(false);
	m_ui->pushButtonEditMaterial->setText(tr("Edit"));
	m_ui->pushButtonOpenHelp->setEnabled(false);
	// Comes last because it reads the check box and ends in onCurrentItemChanged(), which sets the
	// state and text of the buttons.
	populateTree();
}


HyrMaterialCheckDialog::~HyrMaterialCheckDialog() {
	// The widgets are children of the dialog and go with it through Qt's ownership; the form
	// structure itself is a plain object and has to be deleted here.
	delete m_ui;
}


bool HyrMaterialCheckDialog::isMessageVisible(const HyrProjectCheckMessage & message) const {
	return m_ui->checkBoxShowWarnings->isChecked() || message.m_severity != HyrProjectCheckMessage::SV_WARNING;
}


bool HyrMaterialCheckDialog::isObjectShown(const HyrProjectCheckObject & object) const {
	// Tested before the messages: an object graded as a warning disappears with the box off. An
	// object graded as an error stays and shows its errors without its warnings.
	if (!m_ui->checkBoxShowWarnings->isChecked() && object.m_severity == HyrProjectCheckMessage::SV_WARNING)
		return false;
	for (const HyrProjectCheckMessage & message : object.m_messages)
		if (isMessageVisible(message))
			return true;
	return false;
}


QString HyrMaterialCheckDialog::categoryText(int category) {
	switch (category) {
		case HyrProjectCheckObject::OC_PROJECT : return tr("Project");
		case HyrProjectCheckObject::OC_MATERIALS : return tr("Materials");
		case HyrProjectCheckObject::OC_INTERFACES : return tr("Interfaces");
		case HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS : return tr("Boundary conditions");
		case HyrProjectCheckObject::OC_FIELD_CONDITIONS : return tr("Field conditions");
		case HyrProjectCheckObject::OC_CLIMATE_DATA : return tr("Climate data");
		case HyrProjectCheckObject::OC_ASSIGNMENTS : return tr("Assignments");
		case HyrProjectCheckObject::OC_OUTPUTS : return tr("Outputs");
		case HyrProjectCheckObject::OC_SOLVER : return tr("Solver");
		case HyrProjectCheckObject::OC_MODULES : return tr("Modules");
		case HyrProjectCheckObject::OC_PIPE_CONNECTIONS : return tr("Pipe connections");
		case HyrProjectCheckObject::OC_CONTACT_CONDITIONS : return tr("Contact conditions");
		default : return tr("Other");
	}
}


QString HyrMaterialCheckDialog::explanationKindText(int kind) {
	switch (kind) {
		case HyrProjectCheckExplanation::EK_EXPLANATION : return tr("Explanation");
		case HyrProjectCheckExplanation::EK_CONSEQUENCE : return tr("Possible consequence");
		case HyrProjectCheckExplanation::EK_RECOMMENDATION : return tr("Recommendation");
		case HyrProjectCheckExplanation::EK_CONDITION : return tr("Condition");
		default : return QString();
	}
}


void HyrMaterialCheckDialog::populateTree() {
	QTreeWidget * tree = m_ui->treeWidget;
	// Deletes the old items, so pointers to them must not be kept across a rebuild; the category
	// map is local for that reason.
	tree->clear();
	std::map<int, QTreeWidgetItem *> categoryItems;
	int shownObjects = 0;

	if (m_objects.empty()) {
		m_ui->labelNoResults->setText(tr("The project check was completed without errors or warnings."));
		m_ui->labelNoResults->show();
		// The early exit needs this as well, or the buttons would keep the state that belonged to
		// the previous tree.
		onCurrentItemChanged(tree->currentItem(), nullptr);
		return;
	}

	const QBrush explanationBrush{ QColor("#666666") };
	for (const HyrProjectCheckObject & object : m_objects) {
		if (!isObjectShown(object))
			continue;
		// categories in the order of their first shown object, not in category order
		QTreeWidgetItem *& categoryItem = categoryItems[object.m_category];
		// categoryItem is a reference into the map, so the new item is stored there at once and
		// the next object of the category finds it.
		if (categoryItem == nullptr) {
			categoryItem = new QTreeWidgetItem(QStringList(categoryText(object.m_category)));
			tree->addTopLevelItem(categoryItem);
		}
		QTreeWidgetItem * objectItem = new QTreeWidgetItem(categoryItem, QStringList(object.m_name));
		// The signals later carry this stored name rather than the displayed text.
		objectItem->setData(0, ROLE_OBJECT_NAME, object.m_name);
		objectItem->setData(0, ROLE_CATEGORY, object.m_category);
		++shownObjects;

		for (const HyrProjectCheckMessage & message : object.m_messages) {
			if (!isMessageVisible(message))
				continue;
			QTreeWidgetItem * messageItem = new QTreeWidgetItem(objectItem, QStringList(message.m_text));
			messageItem->setData(0, ROLE_MESSAGE_ID, message.m_id);
			// a long finding (a path) is elided in the tree: whole in the tool tip
			messageItem->setToolTip(0, message.m_text);
			const QColor color = severityColor(message.m_severity);
			if (color.isValid())
				messageItem->setForeground(0, QBrush(color));
			for (const HyrProjectCheckExplanation & line : message.m_explanations) {
				if (line.m_text.isEmpty())
					continue;
				QTreeWidgetItem * lineItem = new QTreeWidgetItem(messageItem,
					QStringList(tr("%1: %2").arg(explanationKindText(line.m_kind), line.m_text)));
				lineItem->setForeground(0, explanationBrush);
				lineItem->setToolTip(0, lineItem->text(0));
			}
		}
		// Expanding takes effect because the items are already in the tree. Findings are left
		// collapsed, so their explanations open on demand.
		objectItem->setExpanded(true);
		categoryItem->setExpanded(true);
	}

	if (shownObjects > 0) {
		m_ui->labelNoResults->hide();
	}
	else {
		// Reached when there are findings but the filter hides them all, which needs other words
		// than an empty result.
		m_ui->labelNoResults->setText(tr("No errors are visible. Warnings exist and can be shown by enabling "
										 "'Show warnings'."));
		m_ui->labelNoResults->show();
	}
	// the previous current item is gone with the old tree
	onCurrentItemChanged(tree->currentItem(), nullptr);
}


QString HyrMaterialCheckDialog::resultsText(bool markdown) const {
	const QString lf("\n");
	const QString title = tr("Hygrion project check results");
	// The second argument is used twice: "# Title" followed by two line feeds in Markdown, the
	// same without "# " in plain text.
	QString text = markdown ? QString("# %1%2%2").arg(title, lf) : title + lf + lf;
	for (const HyrProjectCheckObject & object : m_objects) {
		if (!isObjectShown(object))
			continue;
		const QString category = categoryText(object.m_category);
		// the multi-argument arg() fills every placeholder in one pass: a "%1" in a name stays as it is
		text += markdown ? QString("## %1%2%2### %3%2%2").arg(category, lf, object.m_name)
						 : category + lf + object.m_name + lf;
		for (const HyrProjectCheckMessage & message : object.m_messages) {
			if (!isMessageVisible(message))
				continue;
			const QString severity = HyrProjectCheck::severityText(message.m_severity);
			// A warning gives "- **Warning:** text" in Markdown and "[Warning] text" in plain
			// text.
			text += QString(markdown ? "- **%1:** %2%3" : "[%1] %2%3").arg(severity, message.m_text, lf);
			for (const HyrProjectCheckExplanation & line : message.m_explanations) {
				if (line.m_text.isEmpty())
					continue;
				text += QString(markdown ? "  - **%1:** %2%3" : "    %1: %2%3")
							.arg(explanationKindText(line.m_kind), line.m_text, lf);
			}
		}
		text += lf;
	}
	return text;
}


void HyrMaterialCheckDialog::onShowWarningsToggled(bool showWarnings) {
	Q_UNUSED(showWarnings)
	populateTree();
}


void HyrMaterialCheckDialog::onCurrentItemChanged(QTreeWidgetItem * current, QTreeWidgetItem * previous) {
	Q_UNUSED(previous)
	bool editEnabled = false;
	bool replace = false;
	bool helpEnabled = false;
	if (current != nullptr) {
		const int level = itemLevel(current);
		// An object can be edited when its category is one of those listed; for the others the
		// button stays disabled.
		if (level == 2) {
			switch (current->data(0, ROLE_CATEGORY).toInt()) {
				case HyrProjectCheckObject::OC_MATERIALS :
				case HyrProjectCheckObject::OC_INTERFACES :
				case HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS :
				case HyrProjectCheckObject::OC_FIELD_CONDITIONS :
				case HyrProjectCheckObject::OC_OUTPUTS :
				case HyrProjectCheckObject::OC_CONTACT_CONDITIONS :
					editEnabled = true;
					break;
				default : ;
			}
		}
		else if (level >= 3) {
			// On an explanation line (level 4) the id is empty, so neither replacing nor help is
			// offered there, although the level passes the test.
			const QString id = current->data(0, ROLE_MESSAGE_ID).toString();
			if (current->parent()->data(0, ROLE_CATEGORY).toInt() == HyrProjectCheckObject::OC_MATERIALS
				&& id == DEPRECATED_MATERIAL_ID)
			{
				editEnabled = true;
				replace = true;
			}
			helpEnabled = !id.isEmpty();
		}
	}
	m_ui->pushButtonEditMaterial->setEnabled(editEnabled);
	m_ui->pushButtonEditMaterial->setText(replace ? tr("Replace") : tr("Edit"));
	m_ui->pushButtonOpenHelp->setEnabled(helpEnabled);
}


void HyrMaterialCheckDialog::onEditMaterialClicked() {
	QTreeWidgetItem * item = m_ui->treeWidget->currentItem();
	if (item == nullptr || item->parent() == nullptr || !m_ui->pushButtonEditMaterial->isEnabled())
		return;
	const int level = itemLevel(item);
	if (level >= 3 && item->data(0, ROLE_MESSAGE_ID).toString() == DEPRECATED_MATERIAL_ID) {
		// The name sits on the object item, one level above the finding. The signal goes out
		// before accept(), so a directly connected receiver has finished by the time the dialog
		// closes.
		emit replaceDeprecatedMaterialRequested(item->parent()->data(0, ROLE_OBJECT_NAME).toString());
		accept();
	}
	else if (level == 2) {
		emit editProjectObjectRequested(item->data(0, ROLE_CATEGORY).toInt(), item->data(0, ROLE_OBJECT_NAME).toString());
		accept();
	}
}


void HyrMaterialCheckDialog::onOpenHelpClicked() {
	const QTreeWidgetItem * item = m_ui->treeWidget->currentItem();
	if (item == nullptr)
		return;
	const QString id = item->data(0, ROLE_MESSAGE_ID).toString();
	// Categories, objects and explanation lines store no id and end here.
	if (id.isEmpty())
		return;
	// the message id is the anchor of the finding's entry on the help page
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_PROJECT_CHECKS, id);
}


void HyrMaterialCheckDialog::onExportClicked() {
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString caption = tr("Export project check results");
	const QString markdownFilter = tr("Markdown files");
	QString selectedFilter;
	const QString proposedName = tr("project-check-results.md");
	QString fileName = QFileDialog::getSaveFileName(this, caption,
		m_exportDirectory.isEmpty() ? proposedName : QDir(m_exportDirectory).filePath(proposedName),
		tr("Markdown files (*.md);;Text files (*.txt);;All files (*)"), &selectedFilter, options);
	if (fileName.isEmpty())
		return;

	// the chosen filter decides first, then the suffix of the name
	const bool markdown = selectedFilter.startsWith(markdownFilter)
						  || QFileInfo(fileName).suffix().compare("md", Qt::CaseInsensitive) == 0;
	// A name typed without a suffix gets one: "results" becomes "results.md" with the Markdown
	// filter and "results.txt" with one of the others.
	if (QFileInfo(fileName).suffix().isEmpty()) {
		fileName += markdown ? ".md" : ".txt";
		// the file dialog's overwrite question concerned the name without the suffix
		if (QFileInfo::exists(fileName)
			&& QMessageBox::question(this, caption, tr("The file '%1' exists already. Overwrite?").arg(fileName),
									 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		{
			return;
		}
	}

	// all or nothing: an existing file stays as it was when anything fails. The explicit flush
	// matters: commit() writes what is still buffered but does not notice a short write there
	// (a full disk), and would then replace the old file by a truncated one.
	const QByteArray bytes = resultsText(markdown).toUtf8();
	// QSaveFile writes to a temporary file and puts it in place of the target in commit(), so the
	// target is untouched until then.
	QSaveFile file(fileName);
	// The order counts: each step runs only if the one before succeeded, so a short write or a
	// failed flush never reaches commit().
	const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
						 && file.commit();
	if (!written) {
		file.cancelWriting();
		QMessageBox::warning(this, QString(), tr("The project check results could not be written to '%1'.").arg(fileName),
							 QMessageBox::Ok);
	}
}
