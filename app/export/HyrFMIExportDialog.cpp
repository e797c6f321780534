/*
 * Turns a project into the ordered list of FMU variables and lets the user confirm the model name
 * and target file. edit() runs prepare() and then the modal loop; prepare() empties m_variables
 * and both tables, and the add functions fill list and table side by side, one row for each
 * variable. A click on "Generate FMU" checks names and path and stores the results before
 * accept(), so they are read after QDialog::Accepted. The order of the add calls is the order of
 * the variables, on which their indices and value references rest.
 */
#include "HyrFMIExportDialog.h"
#include "ui_HyrFMIExportDialog.h"

#include <set>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>

#include <KOR_Path.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ExternalClimateInput.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include "HyrEditHelpers.h"
#include "HyrExportFileUtils.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "KeywordListQt.h"

namespace {

/*! Backgrounds of the pipe-collector rows, by even and odd row index. */
const char * const PIPE_COLLECTOR_EVEN_ROW = "#FFE179";
const char * const PIPE_COLLECTOR_ODD_ROW = "#EFD169";

// Compares code units instead of asking QChar::isLetter(), which is also true for letters such as
// 'ä' that a C identifier here must not have.
bool isIdentifierCharacter(QChar c) {
	const char16_t u = c.unicode();
	return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool isDigit(QChar c) {
	return c.unicode() >= '0' && c.unicode() <= '9';
}

/*! True when the assignment of a Single output gives one value: a coordinate, or a range of one
	column and one row (any number of layers).
*/
bool givesOneValue(const HYGRION::Assignment & a) {
	return a.m_location == HYGRION::Assignment::SL_COORDINATE
		   || (a.m_range.x1 == a.m_range.x2 && a.m_range.y1 == a.m_range.y2);
}

} // namespace


HyrFMIExportDialog::HyrFMIExportDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrFMIExportDialog)
{
	// setupUi() creates the button box and tables, so it comes before the lines that use them. It
	// also connects on_buttonBox_clicked() by name: renaming the slot or the widget cuts the
	// connection without a compile error.
	m_ui->setupUi(this);
	m_pushButtonGenerate = new QPushButton(tr("Generate FMU"), this);
	// For a button with ActionRole the box emits neither accepted() nor rejected(), so this button
	// closes the dialog only through accept() in on_buttonBox_clicked().
	m_ui->buttonBox->addButton(m_pushButtonGenerate, QDialogButtonBox::ActionRole);
	m_ui->lineEditFilePath->setup(QString(), true, false, tr("FMU Files (*.fmu);;All files (*)"),
								  HyrSettings::instance().m_dontUseNativeDialogs);
	setTableViewRowHeight(m_ui->tableWidgetInputVars, true);
	setTableViewRowHeight(m_ui->tableWidgetOutputVars, true);
	// a project has fewer external climate conditions than outputs, as a rule
	m_ui->splitter->setStretchFactor(0, 1);
	m_ui->splitter->setStretchFactor(1, 2);
}


HyrFMIExportDialog::~HyrFMIExportDialog() {
	// Frees only the struct of pointers; the widgets are children of the dialog and go with it.
	delete m_ui;
}


int HyrFMIExportDialog::edit(const KOR::Path & projectFile, const HYGRION::Project & project) {
	prepare(projectFile, project);
	return exec();
}


void HyrFMIExportDialog::prepare(const KOR::Path & projectFile, const HYGRION::Project & project) {
	const QFileInfo info(QString::fromStdString(projectFile.str()));
	m_projectDirectory = info.absolutePath();
	// completeBaseName() cuts at the last dot only: "house.v2.h6p" gives the model name
	// "house_v2", while the proposed file keeps its dot as "house.v2.fmu".
	m_ui->lineEditModelName->setText(proposedModelName(info.completeBaseName()));
	m_ui->lineEditFilePath->setFilename(
		m_projectDirectory + "/" + convertSpacesToUnderscores(info.completeBaseName() + ".fmu", false));

	// The variables of the previous project must go before the add calls. With 2 inputs the first
	// output gets position 3 and thus value reference 103, so swapping the calls below renumbers
	// the variables.
	m_variables.clear();
	resetTable(m_ui->tableWidgetInputVars, tr("Condition type"));
	addInputs(project);
	resetTable(m_ui->tableWidgetOutputVars, tr("Output quantity"));
	addOutputDefinitions(project);
	addBoundaryConditionOutputs(project);
	// names and units as wide as their texts; the description takes the rest (cut at the
	// right when too long, the whole text in its tool tip), so the unit stays in view
	for (QTableWidget * table : { m_ui->tableWidgetInputVars, m_ui->tableWidgetOutputVars }) {
		table->resizeColumnsToContents();
		table->horizontalHeader()->setStretchLastSection(false);
		table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
	}
}


QString HyrFMIExportDialog::proposedModelName(const QString & baseName) {
	QString name = convertSpacesToUnderscores(baseName, false);
	// "3 Wände" arrives as "3_Wände", becomes "3_W_nde" here and "_3_W_nde" below. An empty name
	// stays empty, the one result that isValidModelName() refuses.
	for (QChar & c : name) {
		if (!isIdentifierCharacter(c))
			c = QLatin1Char('_');
	}
	if (!name.isEmpty() && isDigit(name.front()))
		name.prepend(QLatin1Char('_'));
	return name;
}


bool HyrFMIExportDialog::isValidModelName(const QString & name) {
	// front() needs a non-empty string, so isEmpty() has to be tested first.
	if (name.isEmpty() || isDigit(name.front()))
		return false;
	for (const QChar c : name) {
		if (!isIdentifierCharacter(c))
			return false;
	}
	return true;
}


void HyrFMIExportDialog::resetTable(QTableWidget * table, const QString & secondHeader) {
	// clear() drops the cells and the headers but keeps the table's dimensions, so the rows are
	// removed separately and the headers set again.
	table->clear();
	table->setRowCount(0);
	table->setColumnCount(3);
	table->setHorizontalHeaderLabels({ tr("Variable name"), secondHeader, tr("Unit") });
	table->verticalHeader()->setVisible(false);
}


void HyrFMIExportDialog::appendRow(QTableWidget * table, const QString & name, const QString & description,
								   const QString & unit, const QColor & background)
{
	const int row = table->rowCount();
	table->setRowCount(row + 1);
	const QString texts[3] = { name, description, unit };
	for (int col = 0; col < 3; ++col) {
		QTableWidgetItem * item = new QTableWidgetItem(texts[col]);
		// Without the selectable and editable flags the cell can be neither marked nor changed.
		item->setFlags(Qt::ItemIsEnabled);
		if (col == 1)
			item->setToolTip(texts[col]);
		// A default QColor() is invalid and leaves the cell with the table's normal background.
		if (background.isValid())
			item->setBackground(background);
		// The table takes ownership of the item and deletes it in the next clear().
		table->setItem(row, col, item);
	}
}


void HyrFMIExportDialog::addInputs(const HYGRION::Project & project) {
	const char * const category = "ClimateCond::condition_t";
	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_EXTERNAL)
			continue;
		FMUVariable var;
		var.m_input = true;
		var.m_name = convertSpacesToUnderscores("ClimateCond." + QString::fromStdString(cc.m_name), true);
		var.m_quantity = QString::fromUtf8(HYGRION::KeywordList::Keyword(category, cc.m_type));
		var.m_unit = QString::fromStdString(HYGRION::externalInputUnit(cc.m_type));
		// This call can throw; it stands before push_back() and appendRow(), so that list and
		// table still match then.
		var.m_startValue = HYGRION::externalInputStartValue(cc);
		m_variables.push_back(var);
		appendRow(m_ui->tableWidgetInputVars, var.m_name,
				  tr("%1 [%2]").arg(KeywordListQt::Description(category, cc.m_type), var.m_quantity), var.m_unit,
				  QColor());
	}
}


void HyrFMIExportDialog::addOutputDefinitions(const HYGRION::Project & project) {
	const KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		// The pointers refer to elements of the project's own list, which stays unchanged here;
		// they are used only within this pass of the loop.
		std::vector<const HYGRION::Assignment *> assignments;
		for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
			// only output assignments: a material of the same name is no assignment of the output
			if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == output.m_name)
				assignments.push_back(&a);
		}
		// An output without an assignment gives no value, so it gets no variable.
		if (assignments.empty())
			continue;
		// A space type other than Single counts as scalar with any number of assignments. A Single
		// output needs exactly one: a range with x1 = x2 = 4 and y1 = y2 = 2 passes, one with x1 =
		// 4 and x2 = 5 does not.
		const bool scalar = output.m_spaceType != HYGRION::OutputFile::SPACE_SINGLE
							|| (assignments.size() == 1 && givesOneValue(*assignments.front()));
		if (!scalar)
			continue;
		// An empty set means that the quantity is unknown, and the output is left out. If several
		// quantities match, the first in the set's order supplies the description; the unit comes
		// from the output itself.
		const std::set<KOR::Quantity> matches = quantities.quantitiesWithName(output.m_quantity);
		if (matches.empty())
			continue;
		FMUVariable var;
		var.m_input = false;
		var.m_name = convertSpacesToUnderscores(QString::fromStdString(output.m_name), true);
		var.m_quantity = QString::fromStdString(output.m_quantity);
		var.m_unit = QString::fromStdString(output.m_valueUnit);
		m_variables.push_back(var);
		const QString description = KeywordListQt::QuantityDescription(quantities.quantities(),
																		static_cast<int>(quantities.index(*matches.begin())));
		appendRow(m_ui->tableWidgetOutputVars, var.m_name, tr("%1 [%2]").arg(description, var.m_quantity), var.m_unit,
				  QColor());
	}
}


void HyrFMIExportDialog::addBoundaryConditionOutputs(const HYGRION::Project & project) {
	const char * const category = "BoundaryCond::output_t";
	const std::vector<HYGRION::BoundaryCond> & bcs = project.m_conditions.m_bcList;
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		for (const std::string & reference : iface.m_bcReferences) {
			// Takes the first boundary condition with the referenced name; a reference that
			// matches none is passed over.
			auto bc = bcs.begin();
			while (bc != bcs.end() && bc->m_name != reference)
				++bc;
			if (bc == bcs.end())
				continue;
			const auto combinations = HYGRION::BoundaryCond::BCOutputCombinations.find(bc->m_type);
			if (combinations == HYGRION::BoundaryCond::BCOutputCombinations.end())
				continue;
			// The entry for this type lists pairs of kind and output. A pair counts only when its
			// kind is that of the boundary condition and the output is enabled there, so one
			// condition can add several variables.
			for (const auto & [kind, output] : combinations->second) {
				if (kind != bc->m_kind || !bc->m_outputs[output].isEnabled())
					continue;
				FMUVariable var;
				var.m_input = false;
				var.m_quantity = QString::fromUtf8(HYGRION::KeywordList::Keyword(category, output));
				// The name holds the interface but not the boundary condition: two conditions of
				// one interface with the same output give the same name, which
				// variableNameProblem() then reports.
				var.m_name = convertSpacesToUnderscores(QString::fromStdString(iface.m_name) + "-" + var.m_quantity, true);
				var.m_unit = QString::fromUtf8(HYGRION::KeywordList::Unit(category, output));
				m_variables.push_back(var);
				// The index counts the rows of the output definitions too: after 3 of them the
				// first row here has index 3 and the odd colour.
				const int row = m_ui->tableWidgetOutputVars->rowCount();
				appendRow(m_ui->tableWidgetOutputVars, var.m_name,
						  tr("%1 [%2]").arg(KeywordListQt::Description(category, output), var.m_quantity), var.m_unit,
						  QColor(row % 2 == 0 ? PIPE_COLLECTOR_EVEN_ROW : PIPE_COLLECTOR_ODD_ROW));
			}
		}
	}
}


// Works on the final names in m_variables, so names that differ in the project can still clash
// here once their blanks are replaced. The comparison is case-sensitive, and the search ends at
// the first problem.
QString HyrFMIExportDialog::variableNameProblem() const {
	// the model description's own parameter takes its name too
	std::set<QString> names = { "ResultsRootDir" };
	for (const FMUVariable & var : m_variables) {
		if (var.m_name.contains('\t') || var.m_name.contains('\n') || var.m_name.contains('\r'))
			return tr("The variable name '%1' contains a tab or line break.").arg(var.m_name);
		// insert() returns false in 'second' when the set already holds the name.
		if (!names.insert(var.m_name).second)
			return tr("The variable name '%1' is used more than once. Rename the climate conditions or outputs "
					  "so that every name is unique.").arg(var.m_name);
	}
	return QString();
}


void HyrFMIExportDialog::refuseModelName(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text);
	m_ui->lineEditModelName->selectAll();
	m_ui->lineEditModelName->setFocus();
}


void HyrFMIExportDialog::focusFilePath() {
	m_ui->lineEditFilePath->m_lineEdit->selectAll();
	m_ui->lineEditFilePath->m_lineEdit->setFocus();
}


void HyrFMIExportDialog::on_buttonBox_clicked(QAbstractButton * button) {
	// The box reports a click on every button it holds.
	if (button != m_pushButtonGenerate)
		return;
	const QString name = m_ui->lineEditModelName->text().trimmed();
	if (name.isEmpty()) {
		refuseModelName(tr("Missing input"), tr("A model name is needed."));
		return;
	}
	// Blanks are replaced before the check, so a typed "My House" is accepted as "My_House", while
	// "My-House" is refused.
	const QString modelName = convertSpacesToUnderscores(name, false);
	if (!isValidModelName(modelName)) {
		refuseModelName(tr("Invalid input"), tr("The model name may only contain letters A–Z, a–z, digits and "
												"underscores and must not begin with a digit."));
		return;
	}
	const QString path = m_ui->lineEditFilePath->filename();
	// "dir/" names no file either
	const QFileInfo chosen(QDir(m_projectDirectory).absoluteFilePath(path));
	// A relative path has been resolved against the project's folder: "out/a.fmu" in "/data/p"
	// becomes "/data/p/out/a.fmu". An absolute path stays as typed.
	if (path.isEmpty() || chosen.fileName().isEmpty()) {
		QMessageBox::critical(this, tr("Missing input"), tr("Please select an FMU file path."));
		focusFilePath();
		return;
	}
	// The names come from the project and can't be changed in this dialog, so no field gets the
	// focus.
	const QString problem = variableNameProblem();
	if (!problem.isEmpty()) {
		QMessageBox::critical(this, tr("Invalid input"), problem);
		return;
	}
	// Only the file name loses its blanks, since a folder has to keep the name it has on disk:
	// "/my data/my house.fmu" becomes "/my data/my_house.fmu".
	const QString finalPath = QDir::cleanPath(chosen.absolutePath()) + "/"
							  + convertSpacesToUnderscores(chosen.fileName(), false);
	// Asks about the converted path, the one that will be written, and not about the typed one. A
	// broken link counts as taken too.
	if (hyrPathTaken(finalPath)) {
		const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Overwrite FMU?"),
			tr("The FMU '%1' exists already. Overwrite?").arg(finalPath), QMessageBox::Yes | QMessageBox::No);
		if (answer != QMessageBox::Yes) {
			focusFilePath();
			return;
		}
	}
	// Set only after the last check and question, so a refused or cancelled dialog keeps the name
	// and path accepted before.
	m_modelName = modelName;
	m_fmuFilePath = finalPath;
	accept();
}
